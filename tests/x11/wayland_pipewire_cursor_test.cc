#include <gtest/gtest.h>

#include <climits>

#include "platform/x11/wayland/pipewire_cursor.h"

namespace pindrel::x11 {
namespace {

TEST(WaylandPipeWireCursor, StreamPointOnTheDesktop) {
  struct Case {
    std::int32_t x, y;
    Point origin;
    Point expected;
  };
  const Case cases[] = {
      {11, 22, {0, 0}, {11, 22}},
      // A second monitor's stream, right of the first and raised above it.
      {5, 7, {1920, -200}, {1925, -193}},
      // Past the edges: the cursor just left the monitor.
      {-3, 1030, {1280, 0}, {1277, 1030}},
      // Numbers no screen has are held at a million either way, the sum included.
      {INT_MAX, INT_MIN, {0, 0}, {1'000'000, -1'000'000}},
      {INT_MAX, INT_MIN, {INT_MAX, INT_MIN}, {1'000'000, -1'000'000}},
      {999'999, -999'999, {2, -2}, {1'000'000, -1'000'000}},
      {INT_MIN, INT_MAX, {INT_MAX, INT_MIN}, {-1, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StreamPointOnDesktop(c.x, c.y, c.origin), c.expected)
        << c.x << "," << c.y << " from " << c.origin.x << "," << c.origin.y;
  }
}

}  // namespace
}  // namespace pindrel::x11
