#include "clicker/timer_control.h"

#include <algorithm>

#include "ui/control_table.h"

namespace pindrel {

TimerControl::TimerControl(Control timer)
    : timer_(timer), periodMs_(RowOf(timer).initialPeriodMs) {}

void TimerControl::StartOnCreation(PlatformOps& platform) {
  if (periodMs_ > 0) {
    platform.StartTimer(timer_, periodMs_);
    running_ = true;
  }
}

void TimerControl::WritePeriod(PlatformOps& platform, std::int32_t periodMs) {
  periodMs = std::max(periodMs, 0);
  if (periodMs == periodMs_) {
    return;
  }
  periodMs_ = periodMs;
  if (running_) {
    platform.StopTimer(timer_);
    running_ = false;
  }
  if (periodMs > 0) {
    platform.StartTimer(timer_, periodMs);
    running_ = true;
  }
}

}  // namespace pindrel
