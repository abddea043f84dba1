#include "platform/x11/input/xtest_clicks.h"

#include <X11/extensions/XTest.h>
#include <time.h>

#include <array>
#include <cstdint>
#include <span>

#include "platform/x11/input/pointer_buttons.h"
#include "platform/x11/input/timer_schedule.h"

namespace pindrel::x11 {

namespace {

constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;
// The core protocol numbers buttons in one byte.
constexpr int kMostButtons = 256;

std::int64_t NowNs() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return NanosecondsOf(now);
}

// Read at every click, so that the buttons follow a swap the user makes while the program runs.
unsigned PhysicalButton(Display* display, MouseButton button) {
  std::array<unsigned char, kMostButtons> map = {};
  const int count = XGetPointerMapping(display, map.data(), static_cast<int>(map.size()));
  return PhysicalButtonOf(button, std::span<const std::uint8_t>(
                                      map.data(), static_cast<std::size_t>(count > 0 ? count : 0)));
}

}  // namespace

void ReadyXTest(Display* display) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}

void XTestClicks::Click(Point at, const ClickStyle& style) {
  ReleaseHeld();
  throughService_ = service_ != nullptr && service_->CanPress();
  at_ = at;
  unsigned button = static_cast<unsigned>(style.button);
  if (!throughService_) {
    button = PhysicalButton(display_, style.button);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), at.x, at.y, CurrentTime);
  }
  Make(schedule_.Click(button, style.doubleClick ? 2 : 1,
                       std::int64_t{style.holdMs} * kNanosecondsPerMillisecond, NowNs()));
}

void XTestClicks::ReleaseHeld() {
  Make(schedule_.Finish());
}

[[gnu::hot]] void XTestClicks::MakeDueSteps() {
  if (schedule_.NextStepAt()) {
    Make(schedule_.Due(NowNs()));
  }
}

[[gnu::hot]] int XTestClicks::NextStepInMs() const {
  const std::optional<std::int64_t> at = schedule_.NextStepAt();
  if (!at) {
    return -1;
  }
  const std::int64_t left = *at - NowNs();
  return left <= 0 ? 0
                   : static_cast<int>((left + kNanosecondsPerMillisecond - 1) /
                                      kNanosecondsPerMillisecond);
}

void XTestClicks::Make(const std::vector<ButtonStep>& steps) {
  if (steps.empty()) {
    return;
  }
  if (throughService_) {
    for (const ButtonStep& step : steps) {
      service_->Press(at_, static_cast<MouseButton>(step.button), step.press);
    }
    return;
  }
  for (const ButtonStep& step : steps) {
    XTestFakeButtonEvent(display_, step.button, step.press ? True : False, CurrentTime);
  }
  XFlush(display_);
}

}  // namespace pindrel::x11
