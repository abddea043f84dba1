#include "platform/win32/timing/click_timer.h"

#include <algorithm>

#include "platform/win32/timing/tick_schedule.h"

namespace pindrel {

namespace {

// What SetTimer does with shorter periods; also its own smallest period.
constexpr std::int32_t kSetTimerMinimumMs = 10;
// Periods this short fall between the ticks of the system clock at its default rate (64 Hz).
constexpr std::int32_t kDefaultClockTickMs = 16;
// Waitable timers count in units of 100 ns.
constexpr std::int64_t kUnitsPerMs = 10'000;
constexpr std::int64_t kUnitsPerSecond = 10'000'000;

// The performance counter in units of 100 ns: a clock that only goes forward, whatever the user
// or the network does to the time of day. Split so that no product overflows.
std::int64_t Now() {
  LARGE_INTEGER counter;
  LARGE_INTEGER frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  const std::int64_t perSecond = frequency.QuadPart;
  return counter.QuadPart / perSecond * kUnitsPerSecond +
         counter.QuadPart % perSecond * kUnitsPerSecond / perSecond;
}

}  // namespace

ClickTimer::~ClickTimer() {
  Stop();
}

bool ClickTimer::Start(HWND window, std::int32_t periodMs) {
  Stop();
  periodMs_ = periodMs < 1 ? kSetTimerMinimumMs : periodMs;
  target_ = {window, expiryMessage_};
  if (!ArmFirstExpiry() || RegisterWaitForSingleObject(&wait_, timer_.Get(), &PostExpiry, &target_,
                                                       INFINITE, WT_EXECUTEINWAITTHREAD) == 0) {
    wait_ = nullptr;
    Stop();
    return false;
  }
  running_ = true;
  return true;
}

// Once the wait has ended no expiry is posted any more, and those posted before are taken out of
// the queue, so none of them reaches a later start.
void ClickTimer::Stop() {
  if (wait_ != nullptr) {
    UnregisterWaitEx(wait_, INVALID_HANDLE_VALUE);
    wait_ = nullptr;
  }
  if (timer_) {
    CancelWaitableTimer(timer_.Get());
  }
  if (target_.window != nullptr) {
    MSG posted;
    while (PeekMessageW(&posted, target_.window, expiryMessage_, expiryMessage_, PM_REMOVE)) {
    }
  }
  running_ = false;
  UseFineSystemClock(false);
}

bool ClickTimer::TakeExpiry() {
  if (!running_) {
    return false;
  }
  nextExpiry_ = NextExpiryAfter(nextExpiry_, periodMs_ * kUnitsPerMs, Now());
  if (!ArmAt(nextExpiry_)) {
    Stop();
  }
  return true;
}

void CALLBACK ClickTimer::PostExpiry(void* target, BOOLEAN /*timedOut*/) {
  const auto* to = static_cast<const Target*>(target);
  PostMessageW(to->window, to->message, 0, 0);
}

// High-resolution unless the system has refused such a timer before.
bool ClickTimer::HaveTimer() {
  if (timer_) {
    return true;
  }
  if (!highResolutionRefused_) {
    timer_.Reset(services_.CreateTimer(true));
    highResolution_ = static_cast<bool>(timer_);
    highResolutionRefused_ = !highResolution_;
  }
  if (!timer_) {
    timer_.Reset(services_.CreateTimer(false));
  }
  return static_cast<bool>(timer_);
}

// A system may give a high-resolution timer and then refuse to set it; a plain one takes its
// place from then on.
bool ClickTimer::ArmFirstExpiry() {
  for (;;) {
    if (!HaveTimer()) {
      return false;
    }
    UseFineSystemClock(!highResolution_ && periodMs_ < kDefaultClockTickMs);
    nextExpiry_ = Now() + periodMs_ * kUnitsPerMs;
    if (ArmAt(nextExpiry_)) {
      return true;
    }
    if (!highResolution_) {
      return false;
    }
    highResolution_ = false;
    highResolutionRefused_ = true;
    timer_.Reset();
  }
}

// Armed once, for a time still to come.
bool ClickTimer::ArmAt(std::int64_t expiry) {
  return services_.Arm(timer_.Get(), std::max<std::int64_t>(expiry - Now(), 1), 0);
}

void ClickTimer::UseFineSystemClock(bool fine) {
  if (fine == fineSystemClock_) {
    return;
  }
  if (fine) {
    fineSystemClock_ = services_.RaiseSystemClock();
  } else {
    services_.LowerSystemClock();
    fineSystemClock_ = false;
  }
}

}  // namespace pindrel
