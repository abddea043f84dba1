// The X11 program's entry: checks the desktop it was started on, connects the X11 backend to the
// program's logic and runs it.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <malloc.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/program.h"
#include "platform/x11/startup_loads.h"
#include "platform/x11/x11_desktop.h"
#include "platform/x11/x_display.h"

namespace {

constexpr int kNoDesktop = 2;

// Typed text arrives as UTF-8 whatever the user's locale, as long as Xlib supports the locale.
void ChooseTextLocale() {
  if (std::setlocale(LC_CTYPE, "") == nullptr || !XSupportsLocale()) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

void WarnOnWayland() {
  const char* session = std::getenv("XDG_SESSION_TYPE");
  if (session != nullptr && std::strcmp(session, "wayland") == 0) {
    std::fputs(
        "pindrel: this is a Wayland session; the hotkeys and clicks reach only X11 programs "
        "(those running through Xwayland).\n",
        stderr);
  }
}

// Blocks of 128 KiB and more (the decoded background picture and its image among them) are mapped
// apart and given back when freed. glibc would otherwise raise that threshold after the first such
// block is freed, and keep the later ones in the heap, resident for good.
void KeepLargeBlocksApart() {
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

bool HasXTest(Display* display) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  return XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}

}  // namespace

int main() {
  KeepLargeBlocksApart();
  ChooseTextLocale();
  pindrel::x11::StartupLoads loads;
  const pindrel::x11::DisplayConnection display = pindrel::x11::OpenDisplay();
  if (!display) {
    std::fputs(
        "pindrel: cannot open the X display (is DISPLAY set?); Pindrel needs an X11 desktop.\n",
        stderr);
    return kNoDesktop;
  }
  if (!HasXTest(display.get())) {
    std::fputs("pindrel: the X server lacks the XTEST extension, so Pindrel cannot click.\n",
               stderr);
    return kNoDesktop;
  }
  WarnOnWayland();
  pindrel::x11::X11Desktop desktop(display.get(), loads);
  pindrel::Program program(desktop);
  return program.Run();
}
