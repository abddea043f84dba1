// The local wall-clock reading that the date-time services are built on.
#pragma once

namespace pindrel {

struct LocalTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class LocalClock {
 public:
  virtual LocalTime ReadLocalTime() = 0;

 protected:
  ~LocalClock() = default;
};

}  // namespace pindrel
