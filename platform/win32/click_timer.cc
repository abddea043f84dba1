#include "platform/win32/click_timer.h"

#include <mmsystem.h>

namespace pindrel {

namespace {

// Not named by every SDK the program is built with.
constexpr DWORD kHighResolutionTimer = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
// What SetTimer does with shorter periods; also its own smallest period.
constexpr std::int32_t kSetTimerMinimumMs = 10;
// Periods this short fall between the ticks of the system clock at its default rate (64 Hz).
constexpr std::int32_t kDefaultClockTickMs = 16;

}  // namespace

ClickTimer::ClickTimer(Resolution wanted) {
  if (wanted == Resolution::High) {
    timer_.Reset(CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS));
    highResolution_ = static_cast<bool>(timer_);
  }
  if (!timer_) {
    timer_.Reset(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
  }
}

ClickTimer::~ClickTimer() {
  Stop();
}

bool ClickTimer::Start(std::int32_t periodMs) {
  Stop();
  if (!timer_) {
    return false;
  }
  const std::int32_t period = periodMs < 1 ? kSetTimerMinimumMs : periodMs;
  UseFineSystemClock(!highResolution_ && period < kDefaultClockTickMs);
  // Negative: relative to now, in units of 100 ns.
  LARGE_INTEGER firstExpiry;
  firstExpiry.QuadPart = -10000LL * period;
  if (!SetWaitableTimer(timer_.Get(), &firstExpiry, period, nullptr, nullptr, FALSE)) {
    UseFineSystemClock(false);
    return false;
  }
  running_ = true;
  return true;
}

// Cancelling leaves the timer's state as it was, so a waiting expiry is taken and dropped.
void ClickTimer::Stop() {
  if (running_) {
    CancelWaitableTimer(timer_.Get());
    WaitForSingleObject(timer_.Get(), 0);
    running_ = false;
  }
  UseFineSystemClock(false);
}

bool ClickTimer::TakeExpiry() {
  return running_ && WaitForSingleObject(timer_.Get(), 0) == WAIT_OBJECT_0;
}

void ClickTimer::UseFineSystemClock(bool fine) {
  if (fine == fineSystemClock_) {
    return;
  }
  if (fine) {
    fineSystemClock_ = timeBeginPeriod(1) == TIMERR_NOERROR;
  } else {
    timeEndPeriod(1);
    fineSystemClock_ = false;
  }
}

}  // namespace pindrel
