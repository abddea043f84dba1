#include "platform/x11/menu/menu_grabs.h"

#include <time.h>

namespace pindrel::x11 {

namespace {

// Tries over about a tenth of a second: a button press of another client ends with its release.
constexpr int kAttempts = 10;
constexpr long kPauseNs = 10'000'000;

constexpr unsigned kPointerEvents =
    ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;

template <typename Attempt>
bool TryRepeatedly(Attempt attempt) {
  for (int tried = 0; tried < kAttempts; ++tried) {
    const int status = attempt();
    if (status == GrabSuccess) {
      return true;
    }
    if (status != AlreadyGrabbed && status != GrabFrozen) {
      return false;
    }
    const timespec pause = {0, kPauseNs};
    nanosleep(&pause, nullptr);
  }
  return false;
}

}  // namespace

MenuGrabs::~MenuGrabs() {
  LetPointerGo();
  if (keyboard_) {
    XUngrabKeyboard(display_, CurrentTime);
  }
  XFlush(display_);
}

bool MenuGrabs::Take(Window window) {
  window_ = window;
  keyboard_ = TryRepeatedly([&] {
    return XGrabKeyboard(display_, window_, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  });
  return keyboard_ && TakePointer();
}

void MenuGrabs::LetPointerGo() {
  if (pointer_) {
    XUngrabPointer(display_, CurrentTime);
    pointer_ = false;
  }
}

bool MenuGrabs::TakePointer() {
  pointerSerial_ = NextRequest(display_);
  pointer_ = TryRepeatedly([&] {
    return XGrabPointer(display_, window_, False, kPointerEvents, GrabModeAsync, GrabModeAsync,
                        None, None, CurrentTime);
  });
  return pointer_;
}

}  // namespace pindrel::x11
