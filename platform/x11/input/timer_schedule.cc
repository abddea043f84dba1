#include "platform/x11/input/timer_schedule.h"

namespace pindrel::x11 {

namespace {

constexpr long kNanosecondsPerSecond = 1'000'000'000;
constexpr long kNanosecondsPerMillisecond = 1'000'000;

}  // namespace

itimerspec PeriodicScheduleFrom(timespec now, std::int32_t periodMs) {
  const timespec period = {periodMs / 1000, (periodMs % 1000) * kNanosecondsPerMillisecond};
  timespec first = {now.tv_sec + period.tv_sec, now.tv_nsec + period.tv_nsec};
  if (first.tv_nsec >= kNanosecondsPerSecond) {
    first.tv_sec += 1;
    first.tv_nsec -= kNanosecondsPerSecond;
  }
  return {.it_interval = period, .it_value = first};
}

[[gnu::hot]] std::int64_t NanosecondsOf(timespec time) {
  return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

std::int64_t NextExpiryAt(const itimerspec& schedule, std::int64_t nowNs) {
  const std::int64_t first = NanosecondsOf(schedule.it_value);
  const std::int64_t period = NanosecondsOf(schedule.it_interval);
  if (nowNs <= first || period <= 0) {
    return first;
  }
  const std::int64_t periodsPassed = (nowNs - first + period - 1) / period;
  return first + periodsPassed * period;
}

}  // namespace pindrel::x11
