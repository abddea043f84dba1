#include "platform/win32/system/text_editor.h"

#include <array>
#include <string>

#include "platform/win32/system/text_conversion.h"

namespace pindrel {

namespace {

using FolderQuery = UINT(WINAPI*)(LPWSTR, UINT);

// Notepad in the folder that `query` names; empty when the folder cannot be had or holds none.
std::wstring NotepadIn(FolderQuery query) {
  std::array<wchar_t, MAX_PATH> folder{};
  const UINT length = query(folder.data(), static_cast<UINT>(folder.size()));
  if (length == 0 || length >= folder.size()) {
    return {};
  }
  std::wstring program(folder.data(), length);
  program += L"\\notepad.exe";
  return GetFileAttributesW(program.c_str()) != INVALID_FILE_ATTRIBUTES ? program : std::wstring();
}

}  // namespace

UniqueKernelHandle StartNotepad(std::string_view path) {
  const std::wstring file = WideFromUtf8(path);
  if (file.empty() || file.find_first_of(std::wstring_view(L"\"\0", 2)) != std::wstring::npos) {
    return UniqueKernelHandle();
  }
  std::wstring program = NotepadIn(GetWindowsDirectoryW);
  if (program.empty()) {
    program = NotepadIn(GetSystemDirectoryW);
  }
  if (program.empty()) {
    return UniqueKernelHandle();
  }
  std::wstring commandLine = L"\"" + program + L"\" \"" + file + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started = {};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &started)) {
    return UniqueKernelHandle();
  }
  CloseHandle(started.hThread);
  return UniqueKernelHandle(started.hProcess);
}

}  // namespace pindrel
