#include "platform/x11/input/screen_coordinates.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

namespace pindrel {

// A point as (x, y) in the message of a failed expectation.
static void PrintTo(const Point& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace pindrel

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

ScreenLayout LayoutOf(Rect root, std::vector<Monitor> monitors) {
  const Rect primary = PrimaryMonitorOf(monitors, root);
  return {root, std::move(monitors), primary};
}

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

// Where a click lands for points far beyond the screen, in a gap between monitors and on their
// edges, as Windows moves the cursor there: held to the nearest monitor, never wrapped round.
TEST(ClickPoint, HeldToTheNearestMonitorAndNeverWrapped) {
  // One monitor filling the root window.
  const ScreenLayout single = LayoutOf({0, 0, 1920, 1080}, {{{0, 0, 1920, 1080}, true}});
  // A smaller monitor on the left at the root's (0,0), and the primary one on the right, lower
  // down, with a gap of 320 columns between them: the program's (0,0) is the root's (1600,120).
  const ScreenLayout gapped =
      LayoutOf({0, 0, 3200, 1200}, {{{0, 0, 1280, 1024}, false}, {{1600, 120, 1600, 1080}, true}});
  // The server reports no monitor: the root window is the one screen.
  const ScreenLayout bare = LayoutOf({0, 0, 1024, 768}, {});
  // A monitor reaching past the root window's right edge, as `xrandr --setmonitor` may place one.
  const ScreenLayout overhanging = LayoutOf({0, 0, 1920, 1080}, {{{0, 0, 2500, 1080}, true}});
  struct Case {
    const char* point;
    const ScreenLayout& layout;
    Point screen;
    Point root;
  };
  const Case cases[] = {
      {"top-left pixel", single, {0, 0}, {0, 0}},
      {"bottom-right pixel", single, {1919, 1079}, {1919, 1079}},
      {"one past the right and bottom edges", single, {1920, 1080}, {1919, 1079}},
      {"one before the left and top edges", single, {-1, -1}, {0, 0}},
      {"70000 across, beyond 16 bits", single, {70000, 500}, {1919, 500}},
      {"66000 across, which 16 bits would wrap onto the screen", single, {66000, 500}, {1919, 500}},
      {"-70000 down", single, {500, -70000}, {500, 0}},
      {"-65000 down, which 16 bits would wrap onto the screen", single, {500, -65000}, {500, 0}},
      {"largest 32-bit values", single, {kMost, kMost}, {1919, 1079}},
      {"smallest 32-bit values", single, {kLeast, kLeast}, {0, 0}},
      {"largest and smallest mixed", single, {kLeast, kMost}, {0, 1079}},
      {"primary's top-left pixel", gapped, {0, 0}, {1600, 120}},
      {"primary's bottom-right pixel", gapped, {1599, 1079}, {3199, 1199}},
      {"left monitor's bottom-right pixel", gapped, {-321, 903}, {1279, 1023}},
      {"beyond the primary's right edge", gapped, {1600, 500}, {3199, 620}},
      {"70000 across from a primary away from the root's origin",
       gapped,
       {70000, 500},
       {3199, 620}},
      {"largest 32-bit values from a primary away from the root's origin",
       gapped,
       {kMost, kMost},
       {3199, 1199}},
      {"smallest 32-bit values from a primary away from the root's origin",
       gapped,
       {kLeast, kLeast},
       {0, 0}},
      {"-70000 across: the left monitor's left edge", gapped, {-70000, 500}, {0, 620}},
      {"in the gap, nearer the primary", gapped, {-100, 300}, {1600, 420}},
      {"in the gap, nearer the left monitor", gapped, {-300, 300}, {1279, 420}},
      {"above the primary, beside the left monitor", gapped, {100, -110}, {1700, 120}},
      {"below the left monitor", gapped, {-1000, 950}, {600, 1023}},
      {"below the gap: the left monitor's corner is nearer", gapped, {-200, 1030}, {1279, 1023}},
      {"no monitor: held to the root window", bare, {70000, -70000}, {1023, 0}},
      {"no monitor, inside the root window", bare, {1000, 700}, {1000, 700}},
      {"monitor past the root: only its part on the root counts",
       overhanging,
       {2200, 10},
       {1919, 10}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClickPointOnRoot(c.screen, c.layout), c.root) << c.point;
  }
}

// Between two monitors equally near a point in a gap, the first listed takes the click.
TEST(ClickPoint, EquallyNearMonitorsGiveItToTheFirstListed) {
  const Monitor left = {{0, 0, 100, 100}, true};
  const Monitor right = {{201, 0, 100, 100}, false};
  const Rect root = {0, 0, 301, 100};
  const Point halfway = {150, 50};  // 51 columns from either monitor
  EXPECT_EQ(ClickPointOnRoot(halfway, LayoutOf(root, {left, right})), (Point{99, 50}));
  EXPECT_EQ(ClickPointOnRoot(halfway, LayoutOf(root, {right, left})), (Point{201, 50}));
}

// The monitor a point is on, in the program's coordinates, for stopping in a corner of it: the
// one a click at the point would land on.
TEST(MonitorPlace, TheMonitorThatShowsThePointElseTheNearest) {
  // The gapped layout of the clicks above: the left monitor at the root's (0,0), the primary one
  // at (1600,120), which is the program's (0,0).
  const ScreenLayout gapped =
      LayoutOf({0, 0, 3200, 1200}, {{{0, 0, 1280, 1024}, false}, {{1600, 120, 1600, 1080}, true}});
  const ScreenLayout bare = LayoutOf({0, 0, 1024, 768}, {});
  const ScreenLayout overhanging = LayoutOf({0, 0, 1920, 1080}, {{{0, 0, 2500, 1080}, true}});
  const Rect primary = {0, 0, 1600, 1080};
  const Rect left = {-1600, -120, 1280, 1024};
  struct Case {
    const char* point;
    const ScreenLayout& layout;
    Point screen;
    Rect monitor;
  };
  const Case cases[] = {
      {"on the primary", gapped, {10, 10}, primary},
      {"on the left monitor", gapped, {-1000, 500}, left},
      {"in the gap, nearer the primary", gapped, {-100, 300}, primary},
      {"in the gap, nearer the left monitor", gapped, {-300, 300}, left},
      {"far beyond the left edge", gapped, {kLeast, 0}, left},
      {"far beyond the right edge", gapped, {kMost, kMost}, primary},
      {"no monitor: the root window", bare, {5000, 5000}, {0, 0, 1024, 768}},
      {"a monitor past the root keeps its whole place",
       overhanging,
       {3000, 10},
       {0, 0, 2500, 1080}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MonitorPlaceAt(c.screen, c.layout), c.monitor) << c.point;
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
