// The click timer's schedule: each expiry one period after the one before, whenever the tick was
// taken, and a tick taken later than whole periods skips them instead of making them up.
#include "platform/win32/timing/tick_schedule.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace pindrel {
namespace {

TEST(TickSchedule, NextExpiryStaysOnTheScheduleAndSkipsWhatHasPassed) {
  struct Case {
    std::int64_t previous, period, now, next;
  };
  const Case cases[] = {
      {1000, 100, 1000, 1100},  // taken at once
      {1000, 100, 1090, 1100},  // taken late within the period: no drift
      {1000, 100, 1100, 1200},  // taken just as the next was due: that one is skipped
      {1000, 100, 1350, 1400},  // three periods late: two are skipped
      {1000, 1, 1000, 1001},
      {0, 10'000, 9'999'999'999, 10'000'000'000},
      {INT64_MAX / 2, 3, INT64_MAX / 2, INT64_MAX / 2 + 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextExpiryAfter(c.previous, c.period, c.now), c.next)
        << c.previous << " " << c.period << " " << c.now;
  }
}

}  // namespace
}  // namespace pindrel
