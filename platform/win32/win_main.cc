// Pindrel for Windows: the program's logic on the Win32 desktop. Start reading at Program::Run().
#include <windows.h>

#include "app/program.h"
#include "platform/win32/win32_desktop.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  pindrel::Win32Desktop desktop(instance);
  pindrel::Program program(desktop);
  return program.Run();
}
