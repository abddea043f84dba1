// The local date and time for the status line, read ten times a second. The broken-down time is
// worked out once a second (and again after a change of the time zone): within one second only
// the milliseconds move, so the other readings cost a clock_gettime and no time-zone work.
#pragma once

#include <cstdint>

#include "platform/platform_ops.h"
#include "platform/x11/session/time_zone_watch.h"

namespace pindrel::x11 {

class WallClock {
 public:
  WallClock();

  LocalTime Read();
  // The zone watch's descriptor (-1 when none) and its reports, for the message loop.
  int ZoneDescriptor() const { return zoneWatch_.Descriptor(); }
  void ReadZoneReports() { zoneWatch_.ReadReports(); }

 private:
  TimeZoneWatch zoneWatch_;
  std::int64_t second_ = -1;  // the second `local_` was worked out for
  LocalTime local_ = {};
};

}  // namespace pindrel::x11
