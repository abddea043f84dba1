// A preloaded library for the X11 suites that sets the program's wall clock: from the moment it is
// loaded, CLOCK_REALTIME reads as if it had been PINDREL_TEST_CLOCK_START (seconds since 1970,
// UTC) then, and runs on from there at its own pace. The monotonic clock, which the program's
// timers run on, and every other clock are left alone. The program itself knows nothing of it.
//
//   LD_PRELOAD=clock_ahead.so PINDREL_TEST_CLOCK_START=SECONDS PROGRAM
#include <dlfcn.h>

#include <cstdlib>
#include <ctime>

namespace {

using ClockGettime = int (*)(clockid_t, timespec*);

ClockGettime RealClockGettime() {
  static const auto real = reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
  return real;
}

time_t SecondsAhead() {
  static const time_t ahead = [] {
    const char* start = std::getenv("PINDREL_TEST_CLOCK_START");
    timespec now{};
    if (start == nullptr || RealClockGettime()(CLOCK_REALTIME, &now) != 0) {
      return time_t{0};
    }
    return static_cast<time_t>(std::strtoll(start, nullptr, 10)) - now.tv_sec;
  }();
  return ahead;
}

__attribute__((constructor)) void StartClock() {
  SecondsAhead();
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* time) {
  const int result = RealClockGettime()(clock, time);
  if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) {
    time->tv_sec += SecondsAhead();
  }
  return result;
}
