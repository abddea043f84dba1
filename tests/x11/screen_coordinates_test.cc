#include "platform/x11/screen_coordinates.h"

#include <gtest/gtest.h>

#include <vector>

namespace pindrel::x11 {
namespace {

constexpr Rect kRoot = {0, 0, 3840, 1080};

TEST(PrimaryMonitor, MarkedPrimaryThenFirstThenWholeRoot) {
  const Monitor left = {{0, 0, 1920, 1080}, false};
  const Monitor right = {{1920, 0, 1920, 1080}, true};
  EXPECT_EQ(PrimaryMonitorOf(std::vector{left, right}, kRoot), right.place);
  const Monitor unmarked = {right.place, false};
  EXPECT_EQ(PrimaryMonitorOf(std::vector{unmarked, left}, kRoot), unmarked.place);
  EXPECT_EQ(PrimaryMonitorOf({}, kRoot), kRoot);
}

// A primary monitor on the right of another: the left one lies at negative x.
TEST(ScreenCoordinates, MonitorLeftOfPrimaryIsNegative) {
  const Rect primary = {1920, 0, 1920, 1080};
  struct Case {
    Point root;
    Point screen;
  };
  for (const Case& c : {Case{{1920, 0}, {0, 0}}, Case{{0, 500}, {-1920, 500}},
                        Case{{1919, 1079}, {-1, 1079}}, Case{{3839, 10}, {1919, 10}}}) {
    EXPECT_EQ(RootToScreen(c.root, primary), c.screen);
    EXPECT_EQ(ScreenToRoot(c.screen, primary), c.root);
  }
}

TEST(ScreenCoordinates, PrimaryBelowAnotherMonitorGivesNegativeY) {
  const Rect primary = {0, 1080, 1920, 1080};
  EXPECT_EQ(RootToScreen({100, 40}, primary), (Point{100, -1040}));
  EXPECT_EQ(ScreenToRoot({766, 433}, primary), (Point{766, 1513}));
}

}  // namespace
}  // namespace pindrel::x11
