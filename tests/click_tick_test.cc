#include "clicker/click_tick.h"

#include <gtest/gtest.h>

#include <climits>

#include "fake/program_fixture.h"

namespace pindrel {
namespace {

class ClickTickTest : public RunningProgram {
 protected:
  void SetRange(const char* x1, const char* y1, const char* x3, const char* y3) {
    desktop.TypeInto(Control::编辑框1, x1);
    desktop.TypeInto(Control::编辑框2, y1);
    desktop.TypeInto(Control::编辑框3, x3);
    desktop.TypeInto(Control::编辑框4, y3);
  }

  // Starts with the default bounds (a period of 2641 ms) and lets `clicks` ticks pass.
  void StartAndWaitFor(int clicks) {
    desktop.PressKey(vk::kF9);
    desktop.AdvanceClock(2641 * clicks);
  }
};

TEST_F(ClickTickTest, RangeClicksFollowTheGenerator) {
  SetRange("100", "200", "300", "400");
  StartAndWaitFor(3);
  EXPECT_EQ(desktop.ClickPoints(), (std::vector<Point>{{276, 303}, {269, 274}, {146, 221}}));
  EXPECT_EQ(desktop.ClickTimes(), (std::vector<std::int64_t>{2641, 5282, 7923}));
}

TEST_F(ClickTickTest, RangeClicksWriteNothing) {
  SetRange("100", "200", "300", "400");
  const int writes = desktop.WriteCount(Control::提示标签3);
  StartAndWaitFor(3);
  EXPECT_EQ(desktop.WriteCount(Control::提示标签3), writes);
}

TEST_F(ClickTickTest, ACornerRangeClicksThereWithoutAdvancingTheGenerator) {
  SetRange("150", "150", "150", "150");
  StartAndWaitFor(3);
  EXPECT_EQ(desktop.ClickPoints(), (std::vector<Point>(3, {150, 150})));
  desktop.TypeInto(Control::编辑框5, "0");
  desktop.TypeInto(Control::编辑框6, "32767");
  desktop.PressKey(vk::kF9);
  EXPECT_EQ(desktop.TimerPeriod(Control::时钟_模拟点击), 18467);
}

TEST_F(ClickTickTest, AnEqualAxisDrawsOnlyTheOther) {
  SetRange("100", "200", "100", "400");
  StartAndWaitFor(2);
  EXPECT_EQ(desktop.ClickPoints(),
            (std::vector<Point>{{100, 200 + 18467 % 201}, {100, 200 + 6334 % 201}}));
}

TEST_F(ClickTickTest, AReversedAxisIsOrderedByTheDraw) {
  SetRange("300", "100", "100", "400");
  StartAndWaitFor(1);
  EXPECT_EQ(desktop.ClickPoints(), (std::vector<Point>{{100 + 18467 % 201, 100 + 6334 % 301}}));
}

TEST_F(ClickTickTest, RangesLeftOfThePrimaryScreenAreClickedInside) {
  SetRange("-1200", "50", "-300", "700");
  StartAndWaitFor(100);
  ASSERT_EQ(desktop.ClickPoints().size(), 100u);
  EXPECT_EQ(desktop.ClickPoints()[0], (Point{-1200 + 18467 % 901, 50 + 6334 % 651}));
  for (Point p : desktop.ClickPoints()) {
    EXPECT_TRUE(p.x >= -1200 && p.x <= -300 && p.y >= 50 && p.y <= 700) << p.x << ", " << p.y;
  }
}

TEST_F(ClickTickTest, TheWidestRangeDoesNotOverflow) {
  RandomSource random;
  EXPECT_EQ(DrawAxis(random, INT_MAX, INT_MIN), INT_MIN + 41);
  EXPECT_EQ(DrawAxis(random, INT_MAX - 1, INT_MAX), INT_MAX);  // 18467 is odd
  EXPECT_EQ(DrawAxis(random, -5, -5), -5);
  EXPECT_EQ(random.NextRaw(), 6334);
}

TEST_F(ClickTickTest, WithoutACompleteRangeItClicksAtTheCursorAndSaysSo) {
  PressAt(vk::kF7, {100, 200});
  EXPECT_EQ(desktop.Text(Control::提示标签3), "请按F8获取右下角坐标");
  desktop.MoveCursorTo({640, 480});
  StartAndWaitFor(2);
  EXPECT_EQ(desktop.ClickPoints(), (std::vector<Point>{{640, 480}, {640, 480}}));
  EXPECT_EQ(desktop.Text(Control::提示标签3), "当前未获取范围坐标，默认鼠标坐标");
}

TEST_F(ClickTickTest, AtTheCursorTheGeneratorStaysWhereItWas) {
  StartAndWaitFor(3);
  desktop.PressKey(vk::kF9);
  EXPECT_EQ(desktop.TimerPeriod(Control::时钟_模拟点击), 2853);
}

TEST_F(ClickTickTest, AnUnreadableCursorMeansNoClickAndNoMessage) {
  PressAt(vk::kF7, {100, 200});
  desktop.MakeCursorUnreadable();
  StartAndWaitFor(3);
  EXPECT_TRUE(desktop.ButtonEvents().empty());
  EXPECT_EQ(desktop.Text(Control::提示标签3), "请按F8获取右下角坐标");
}

TEST_F(ClickTickTest, ACaptureBetweenTicksTakesEffectAtTheNextTick) {
  SetRange("100", "200", "300", "400");
  StartAndWaitFor(1);
  SetRange("1000", "1000", "1000", "1000");
  desktop.AdvanceClock(2641);
  EXPECT_EQ(desktop.ClickPoints().back(), (Point{1000, 1000}));
}

TEST_F(ClickTickTest, AStoppedClickTimerRunsNoTick) {
  SetRange("100", "200", "300", "400");
  desktop.AdvanceClock(60000);
  EXPECT_TRUE(desktop.ButtonEvents().empty());
}

}  // namespace
}  // namespace pindrel
