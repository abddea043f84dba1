// Pindrel for Windows: the program's logic on the Win32 desktop. Start reading at Program::Run().
// Before anything else, libraries loaded by name are kept to the system folder.
// A request for help (/?, --help) or the version, or an argument it does not know, is answered in
// a message box before any window of the program's own is made.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "app/start_settings.h"
#include "platform/win32/system/system_library.h"
#include "platform/win32/system/text_conversion.h"
#include "platform/win32/win32_desktop.h"

namespace {

// The arguments after the program's name, as UTF-8; none when Windows cannot split the line.
std::vector<std::string> ArgumentsOf(const wchar_t* commandLine) {
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* split = CommandLineToArgvW(commandLine, &count);
  if (split == nullptr) {
    return arguments;
  }
  for (int index = 1; index < count; ++index) {
    arguments.push_back(pindrel::Utf8FromWide(split[index]));
  }
  LocalFree(split);
  return arguments;
}

void ShowAnswer(const pindrel::CommandLineChoice& choice) {
  const UINT icon =
      choice.request == pindrel::CommandLineRequest::kReject ? MB_ICONERROR : MB_ICONINFORMATION;
  MessageBoxW(nullptr, pindrel::WideFromUtf8(pindrel::AnswerText(choice)).c_str(), L"Pindrel",
              MB_OK | icon);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  pindrel::KeepLibrarySearchInSystemFolder();
  const std::vector<std::string> arguments = ArgumentsOf(GetCommandLineW());
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const pindrel::CommandLineChoice choice = pindrel::ChooseFromCommandLine(views);
  if (choice.request != pindrel::CommandLineRequest::kRun) {
    ShowAnswer(choice);
    return pindrel::ExitStatusAfter(choice.request);
  }
  pindrel::Win32Desktop desktop(instance);
  pindrel::Program program(desktop,
                           pindrel::LoadStartSettings(desktop, choice, pindrel::LineEnd::CrLf));
  return program.Run();
}
