#include "clicker/click_start.h"

#include <gtest/gtest.h>

#include "fake/program_fixture.h"

namespace pindrel {
namespace {

class ClickStartTest : public RunningProgram {
 protected:
  void StartWithBounds(const char* first, const char* second) {
    desktop.TypeInto(Control::编辑框5, first);
    desktop.TypeInto(Control::编辑框6, second);
    desktop.PressKey(vk::kF9);
  }

  std::optional<std::int32_t> ClickPeriod() const {
    return desktop.TimerPeriod(Control::时钟_模拟点击);
  }
};

TEST_F(ClickStartTest, DefaultBoundsGive2641ThenWithoutARange2853) {
  EXPECT_EQ(ClickPeriod(), std::nullopt);
  desktop.PressKey(vk::kF9);
  EXPECT_EQ(ClickPeriod(), 2641);
  desktop.PressKey(vk::kF9);
  EXPECT_EQ(ClickPeriod(), 2853);
}

TEST_F(ClickStartTest, TheStartButtonDoesTheSameAsF9) {
  desktop.ClickOn(Control::开始模拟);
  EXPECT_EQ(ClickPeriod(), 2641);
}

TEST_F(ClickStartTest, BoundsInEitherOrderAndInFullWidthDigits) {
  StartWithBounds("３９００", "2600");
  EXPECT_EQ(ClickPeriod(), 2641);
}

TEST_F(ClickStartTest, EqualBoundsLeaveTheCountdownAndTheGeneratorAlone) {
  StartWithBounds("3000", "3000");
  desktop.AdvanceClock(1000);
  desktop.PressKey(vk::kF9);
  desktop.AdvanceClock(2000);
  EXPECT_EQ(desktop.ClickTimes(), (std::vector<std::int64_t>{3000}));
  StartWithBounds("2600", "3900");
  EXPECT_EQ(ClickPeriod(), 2641);
}

TEST_F(ClickStartTest, BoundsWithoutANumberStopTheClicking) {
  for (auto [first, second] :
       {std::pair{"", ""}, std::pair{"0", "0"}, std::pair{"abc", "abc"}, std::pair{"-500", "-7"}}) {
    StartWithBounds("2600", "3900");
    ASSERT_TRUE(ClickPeriod().has_value());
    StartWithBounds(first, second);
    EXPECT_EQ(ClickPeriod(), std::nullopt) << first << " / " << second;
  }
}

TEST_F(ClickStartTest, AWideRangeReachesOnly32767AboveItsLowerBound) {
  for (int start = 0; start < 200; ++start) {
    StartWithBounds("1000", "100000");
    ASSERT_GE(ClickPeriod().value_or(0), 1000);
    ASSERT_LE(ClickPeriod().value_or(0), 33767);
  }
}

}  // namespace
}  // namespace pindrel
