#include "platform/x11/session/wall_clock.h"

#include <time.h>

#include <cstdlib>

namespace pindrel::x11 {

WallClock::WallClock() : zoneWatch_("/etc", "localtime", std::getenv("TZ") != nullptr) {}

[[gnu::hot]] LocalTime WallClock::Read() {
  timespec now = {};
  clock_gettime(CLOCK_REALTIME, &now);
  // localtime_r keeps the zone it first read; the watch says when tzset must read it again.
  const bool zoneChanged = zoneWatch_.NeedsRead(now.tv_sec);
  if (zoneChanged) {
    tzset();
  }
  if (zoneChanged || now.tv_sec != second_) {
    tm local = {};
    localtime_r(&now.tv_sec, &local);
    second_ = now.tv_sec;
    local_ = {.year = local.tm_year + 1900,
              .month = local.tm_mon + 1,
              .day = local.tm_mday,
              .hour = local.tm_hour,
              .minute = local.tm_min,
              .second = local.tm_sec,
              .millisecond = 0};
  }
  LocalTime reading = local_;
  reading.millisecond = static_cast<int>(now.tv_nsec / 1'000'000);
  return reading;
}

}  // namespace pindrel::x11
