#include "platform/x11/input/timer_schedule.h"

#include <gtest/gtest.h>

namespace pindrel::x11 {
namespace {

TEST(TimerSchedule, FirstExpiryOnePeriodAfterStartThenEveryPeriod) {
  struct Case {
    timespec now;
    std::int32_t periodMs;
    timespec first;
    timespec interval;
  };
  for (const Case& c : {
           Case{{100, 0}, 100, {100, 100'000'000}, {0, 100'000'000}},
           Case{{100, 950'000'000}, 100, {101, 50'000'000}, {0, 100'000'000}},
           Case{{7, 999'999'999}, 2641, {10, 640'999'999}, {2, 641'000'000}},
           Case{{0, 500}, 1, {0, 1'000'500}, {0, 1'000'000}},
       }) {
    const itimerspec schedule = PeriodicScheduleFrom(c.now, c.periodMs);
    EXPECT_EQ(schedule.it_value.tv_sec, c.first.tv_sec) << c.periodMs;
    EXPECT_EQ(schedule.it_value.tv_nsec, c.first.tv_nsec) << c.periodMs;
    EXPECT_EQ(schedule.it_interval.tv_sec, c.interval.tv_sec) << c.periodMs;
    EXPECT_EQ(schedule.it_interval.tv_nsec, c.interval.tv_nsec) << c.periodMs;
  }
}

TEST(TimerSchedule, NextExpiryIsTheFirstOnTheScheduleAtOrAfterNow) {
  const itimerspec every10Ms = {{0, 10'000'000}, {5, 0}};
  struct Case {
    std::int64_t now;
    std::int64_t next;
  };
  for (const Case& c : {
           Case{4'000'000'000, 5'000'000'000},  // before the first expiry
           Case{5'000'000'000, 5'000'000'000},  // at the first
           Case{5'000'000'001, 5'010'000'000},
           Case{5'019'999'999, 5'020'000'000},
           Case{5'020'000'000, 5'020'000'000},  // at a later one
           Case{7'000'000'001, 7'010'000'000},
       }) {
    EXPECT_EQ(NextExpiryAt(every10Ms, c.now), c.next) << c.now;
  }
}

TEST(TimerSchedule, NanosecondsOfATime) {
  EXPECT_EQ(NanosecondsOf({0, 0}), 0);
  EXPECT_EQ(NanosecondsOf({3, 7}), 3'000'000'007);
  EXPECT_EQ(NanosecondsOf({1'000'000, 999'999'999}), 1'000'000'999'999'999);
}

}  // namespace
}  // namespace pindrel::x11
