// The schedule of a periodic timer as the kernel's timerfd takes it: absolute expiries at
// start + period, start + 2 × period and so on, so that a late expiry does not shift the next.
#pragma once

#include <time.h>

#include <cstdint>

namespace pindrel::x11 {

// The timerfd setting, on an absolute clock, of a timer started at `now` with `periodMs`.
itimerspec PeriodicScheduleFrom(timespec now, std::int32_t periodMs);

std::int64_t NanosecondsOf(timespec time);

// The first expiry of `schedule` at or after `nowNs`, in nanoseconds on the schedule's clock.
std::int64_t NextExpiryAt(const itimerspec& schedule, std::int64_t nowNs);

}  // namespace pindrel::x11
