#include "platform/x11/input/press_schedule.h"

#include <gtest/gtest.h>

namespace pindrel::x11 {
namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr unsigned kButton = 3;
constexpr ButtonStep kPress = {kButton, true};
constexpr ButtonStep kRelease = {kButton, false};

using Steps = std::vector<ButtonStep>;

TEST(PressSchedule, ClicksReleasedAtOnceAreMadeWhole) {
  PressSchedule schedule;
  EXPECT_EQ(schedule.Click(kButton, 1, 0, 0), (Steps{kPress, kRelease}));
  EXPECT_EQ(schedule.NextStepAt(), std::nullopt);
  EXPECT_EQ(schedule.Click(kButton, 2, 0, 5 * kMs), (Steps{kPress, kRelease, kPress, kRelease}))
      << "a double click's two clicks back to back";
  EXPECT_EQ(schedule.NextStepAt(), std::nullopt);
  EXPECT_EQ(schedule.Finish(), Steps{});
}

TEST(PressSchedule, AHeldPressIsReleasedWhenItsHoldIsOver) {
  PressSchedule schedule;
  EXPECT_EQ(schedule.Click(kButton, 1, 120 * kMs, 1000 * kMs), Steps{kPress});
  EXPECT_EQ(schedule.NextStepAt(), 1120 * kMs);
  EXPECT_EQ(schedule.Due(1119 * kMs), Steps{});
  EXPECT_EQ(schedule.Due(1121 * kMs), Steps{kRelease});
  EXPECT_EQ(schedule.NextStepAt(), std::nullopt);
  EXPECT_EQ(schedule.Due(1500 * kMs), Steps{});
}

// Each press of a double click is held as long; the second one's hold counts from when it was
// made, however late the first one's release came.
TEST(PressSchedule, BothPressesOfADoubleClickAreHeld) {
  PressSchedule schedule;
  EXPECT_EQ(schedule.Click(kButton, 2, 100 * kMs, 0), Steps{kPress});
  EXPECT_EQ(schedule.Due(103 * kMs), (Steps{kRelease, kPress}));
  EXPECT_EQ(schedule.NextStepAt(), 203 * kMs);
  EXPECT_EQ(schedule.Due(203 * kMs), Steps{kRelease});
  EXPECT_EQ(schedule.NextStepAt(), std::nullopt);
}

// A click that comes before the release ends the earlier click: its press is released first and
// a second press still to come is dropped; the new click takes the schedule over.
TEST(PressSchedule, ANewClickReleasesTheHeldPressFirst) {
  PressSchedule schedule;
  schedule.Click(kButton, 2, 500 * kMs, 0);
  constexpr ButtonStep kLeftPress = {1, true};
  constexpr ButtonStep kLeftRelease = {1, false};
  EXPECT_EQ(schedule.Click(1, 1, 80 * kMs, 100 * kMs), (Steps{kRelease, kLeftPress}));
  EXPECT_EQ(schedule.NextStepAt(), 180 * kMs);
  EXPECT_EQ(schedule.Due(600 * kMs), Steps{kLeftRelease})
      << "no second press of the earlier double click";
  EXPECT_EQ(schedule.Due(1000 * kMs), Steps{});
}

// The end of the program, or a left click, releases what is held and drops what was to come.
TEST(PressSchedule, FinishReleasesWhatIsHeld) {
  PressSchedule schedule;
  schedule.Click(kButton, 2, 100 * kMs, 0);
  EXPECT_EQ(schedule.Finish(), Steps{kRelease});
  EXPECT_EQ(schedule.NextStepAt(), std::nullopt);
  EXPECT_EQ(schedule.Due(1000 * kMs), Steps{});
  EXPECT_EQ(schedule.Finish(), Steps{});
}

}  // namespace
}  // namespace pindrel::x11
