#include "platform/win32/system/settings_files.h"

#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <string>

#include "platform/win32/system/text_conversion.h"
#include "platform/win32/system/unique_handles.h"
#include "values/text.h"

namespace pindrel {

namespace {

constexpr wchar_t kFileName[] = L"pindrel.ini";
constexpr wchar_t kUserFolder[] = L"Pindrel";
constexpr wchar_t kSeparators[] = L"\\/";
// A settings file holds a few hundred bytes; a file larger than this is none.
constexpr LONGLONG kLargestFile = 16 * 1024 * 1024;
// Paths of the program's folder are tried up to this length (Windows' own limit for long paths).
constexpr std::size_t kLongestPath = 32768;
// WriteFile takes at most this many bytes at a time.
constexpr std::size_t kLargestWrite = 1 << 30;

// A path the program was given, as the W functions take it; none for one that holds a NUL, which
// would name another file than the one meant.
std::optional<std::wstring> WidePath(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return WideFromUtf8(path);
}

// The folder of the running program, with its separator at the end; empty when Windows does not
// tell it.
std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      return {};
    }
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    if (path.size() >= kLongestPath) {
      return {};
    }
    path.resize(path.size() * 2);
  }
  const std::size_t separator = path.find_last_of(kSeparators);
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

std::wstring EnvironmentValue(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size <= 1) {
    return {};
  }
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
  value.resize(length < size ? length : 0);
  return value;
}

// The user's roaming application data: %APPDATA%, or where the shell keeps it when the
// environment has no such value.
std::wstring RoamingFolder() {
  std::wstring folder = EnvironmentValue(L"APPDATA");
  if (folder.empty()) {
    std::array<wchar_t, MAX_PATH> shellFolder{};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT,
                                   shellFolder.data()))) {
      folder = shellFolder.data();
    }
  }
  while (!folder.empty() && std::wcschr(kSeparators, folder.back()) != nullptr) {
    folder.pop_back();
  }
  return folder;
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Windows refuses to rename a file over a read-only one, but Wine on a Unix file system does not;
// the program keeps the rule itself, so that a file the user made read-only stays as it is.
bool IsReadOnly(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Makes the folder of `path` and every folder above it that is missing. A drive, a server or a
// folder that exists refuses to be made, which changes nothing; the folder then exists or not.
bool MakeFolderOf(const std::wstring& path) {
  const std::size_t end = path.find_last_of(kSeparators);
  if (end == std::wstring::npos || end == 0) {
    return true;
  }
  const std::wstring folder = path.substr(0, end);
  if (IsFolder(folder)) {
    return true;
  }
  for (std::size_t separator = folder.find_first_of(kSeparators, 1);
       separator != std::wstring::npos;
       separator = folder.find_first_of(kSeparators, separator + 1)) {
    CreateDirectoryW(folder.substr(0, separator).c_str(), nullptr);
  }
  CreateDirectoryW(folder.c_str(), nullptr);
  return IsFolder(folder);
}

// Writes `bytes` to a new file at `path` and flushes it to the disk.
bool WriteAndFlush(const std::wstring& path, std::string_view bytes) {
  const HANDLE created = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
  if (created == INVALID_HANDLE_VALUE) {
    return false;
  }
  const UniqueKernelHandle file(created);
  while (!bytes.empty()) {
    const auto chunk = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
    DWORD written = 0;
    if (!WriteFile(file.Get(), bytes.data(), chunk, &written, nullptr) || written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return FlushFileBuffers(file.Get()) != 0;
}

// The decimal digits of `number`. std::to_wstring would do, but it formats through the C
// library's wide printf, which brings its whole floating-point formatting into the program.
std::wstring DecimalText(DWORD number) {
  std::wstring digits;
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + number % 10));
    number /= 10;
  } while (number != 0);
  return digits;
}

// The temporary file beside `path` that this thread of this process writes.
std::wstring TemporaryPathFor(const std::wstring& path) {
  return path + L"." + DecimalText(GetCurrentProcessId()) + L"-" +
         DecimalText(GetCurrentThreadId()) + L".tmp";
}

}  // namespace

std::string SettingsPathOfProgram() {
  const std::wstring programFolder = ProgramFolder();
  if (!programFolder.empty() && IsFile(programFolder + kFileName)) {
    return Utf8FromWide(programFolder + kFileName);
  }
  const std::wstring roaming = RoamingFolder();
  if (roaming.empty()) {
    return {};
  }
  return Utf8FromWide(roaming + L"\\" + kUserFolder + L"\\" + kFileName);
}

// Others may read, write, rename or delete the file while it is read: a replacement renamed over
// it meanwhile leaves this read with the old content, whole.
std::optional<std::string> ReadWholeFile(std::string_view path, bool& missing) {
  missing = false;
  const std::optional<std::wstring> widePath = WidePath(path);
  if (!widePath) {
    return std::nullopt;
  }
  const HANDLE opened = CreateFileW(widePath->c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return std::nullopt;
  }
  const UniqueKernelHandle file(opened);
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > kLargestFile) {
    return std::nullopt;
  }
  std::string bytes = ReserveText(static_cast<std::size_t>(size.QuadPart));
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    if (!::ReadFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read,
                    nullptr)) {
      return std::nullopt;
    }
    if (read == 0) {
      break;
    }
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

bool ReplaceWholeFile(std::string_view path, std::string_view bytes) {
  const std::optional<std::wstring> target = WidePath(path);
  if (!target || IsReadOnly(*target) || !MakeFolderOf(*target)) {
    return false;
  }
  const std::wstring temporary = TemporaryPathFor(*target);
  if (!WriteAndFlush(temporary, bytes) ||
      !MoveFileExW(temporary.c_str(), target->c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace pindrel
