#include "platform/win32/system/system_library.h"

#include <string>

namespace pindrel {

namespace {

// Not named by every SDK the program is built with.
constexpr DWORD kSearchSystemFolder = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32

using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);

// The full path of `name` in the system folder; empty when Windows does not tell the folder.
std::wstring InSystemFolder(const wchar_t* name) {
  std::wstring folder(MAX_PATH, L'\0');
  UINT length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  if (length >= folder.size()) {
    folder.resize(length);
    length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  }
  if (length == 0 || length >= folder.size()) {
    return {};
  }
  folder.resize(length);
  return folder + L'\\' + name;
}

}  // namespace

// SetDefaultDllDirectories came with Windows 8 and an update of Windows 7; without it,
// SetDllDirectory with an empty folder takes the current folder out of the search.
void KeepLibrarySearchInSystemFolder() {
  const auto restrict = SystemCall<SetDefaultDllDirectoriesCall>(GetModuleHandleW(L"kernel32.dll"),
                                                                 "SetDefaultDllDirectories");
  if (restrict == nullptr || !restrict(kSearchSystemFolder)) {
    SetDllDirectoryW(L"");
  }
}

// A Windows 7 without that update refuses the flag as an invalid parameter; the library's full
// path in the system folder then names the same file, and the libraries it needs are looked for
// beside it first.
HMODULE LoadSystemLibrary(const wchar_t* name) {
  if (HMODULE library = LoadLibraryExW(name, nullptr, kSearchSystemFolder)) {
    return library;
  }
  if (GetLastError() != ERROR_INVALID_PARAMETER) {
    return nullptr;
  }
  const std::wstring path = InSystemFolder(name);
  return path.empty() ? nullptr
                      : LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace pindrel
