#include "platform/x11/screen_coordinates.h"

#include <gtest/gtest.h>

#include <vector>

namespace pindrel::x11 {
namespace {

constexpr Rect kRoot = {0, 0, 3840, 1080};

// Which monitor the coordinates count from, for monitors as RandR may list them.
TEST(PrimaryMonitor, MarkedOneElseTheOneAtRootOriginElseNearestElseWholeRoot) {
  const Rect left = {0, 0, 1920, 1080};
  const Rect right = {1920, 0, 1920, 1080};
  const Rect above = {0, -1080, 1920, 1080};
  const Rect leftOfOrigin = {-1280, 0, 1280, 1024};
  const Rect whole = {0, 0, 3840, 1080};
  struct Case {
    const char* arrangement;
    std::vector<Monitor> monitors;
    Rect origin;
  };
  const Case cases[] = {
      {"marked primary, listed second", {{left, false}, {right, true}}, right},
      {"marked primary away from (0,0)", {{left, false}, {leftOfOrigin, true}}, leftOfOrigin},
      {"none marked, the one at (0,0) listed second", {{right, false}, {left, false}}, left},
      {"none marked, one above (0,0)", {{above, false}, {left, false}}, left},
      {"none marked, (0,0) on the last one's last column",
       {{right, false}, {{-1920, 0, 1921, 1080}, false}},
       {-1920, 0, 1921, 1080}},
      {"(0,0) held by two: the first listed", {{left, false}, {whole, false}}, left},
      {"(0,0) held by two, the other order", {{whole, false}, {left, false}}, whole},
      {"none holds (0,0): the nearest",
       {{{3000, 0, 800, 600}, false}, {{100, 50, 800, 600}, false}},
       {100, 50, 800, 600}},
      {"none holds (0,0): nearest by its edge, not its corner",
       {{{40, 30, 800, 600}, false}, {{-500, 45, 600, 600}, false}},
       {-500, 45, 600, 600}},
      {"none holds (0,0): the nearest lies left of it and above",
       {{{100, 100, 10, 10}, false}, {{-300, -300, 250, 250}, false}},
       {-300, -300, 250, 250}},
      {"none holds (0,0), equally near: the first listed",
       {{{0, 10, 100, 100}, false}, {{10, 0, 100, 100}, false}},
       {0, 10, 100, 100}},
      {"no monitor reported", {}, kRoot},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrimaryMonitorOf(c.monitors, kRoot), c.origin) << c.arrangement;
  }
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
