// The program's screen coordinates against X root-window coordinates. The program counts pixels
// from the top-left corner of the primary monitor, so a monitor to its left or above it has
// negative coordinates; X counts from the top-left corner of the whole root window.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ui/geometry.h"

namespace pindrel::x11 {

struct Monitor {
  Rect place;  // in root coordinates
  bool primary = false;
};

// The root window and its monitors as the server last reported them, with the monitor the
// program's coordinates count from.
struct ScreenLayout {
  Rect root;
  std::vector<Monitor> monitors;  // none when the server reports none
  Rect primary;                   // PrimaryMonitorOf(monitors, root)
};

// The monitor the program's coordinates count from: the one marked primary; when none is, the
// first one that holds the root window's (0,0), as a desktop whose monitors the user arranged
// puts its first monitor there; when none holds it, the one nearest to (0,0) (the first of equally
// near ones); the whole root window when the server reports no monitor at all.
Rect PrimaryMonitorOf(std::span<const Monitor> monitors, Rect root);

constexpr Point RootToScreen(Point root, Rect primary) {
  return {root.x - primary.x, root.y - primary.y};
}

// For places the program works out on the primary monitor itself, such as the window's; a point
// the user typed or captured goes through ClickPointOnRoot.
constexpr Point ScreenToRoot(Point screen, Rect primary) {
  return {screen.x + primary.x, screen.y + primary.y};
}

// The root pixel a click at `screen` (in the program's coordinates) goes to, as Windows moves the
// cursor: a point that a monitor shows stays where it is; a point beyond the desktop or in a gap
// between monitors goes to the nearest pixel of the nearest monitor (the first listed of equally
// near ones). Only the monitors' parts on the root window count, and without any the point is
// held to the root window, so the result is always a pixel the pointer can reach: XTest takes
// 16-bit positions, and anything farther would wrap round to another point. The sum with the
// primary monitor's offset is taken in 64 bits, so no typed value wraps on the way either.
Point ClickPointOnRoot(Point screen, const ScreenLayout& layout);

// The place, in the program's coordinates, of the monitor that shows the pixel a click at
// `screen` goes to: the monitor that holds `screen`, or the one nearest to it (the first listed
// of monitors that show the same pixel); the whole root window when the server reports none.
Rect MonitorPlaceAt(Point screen, const ScreenLayout& layout);

}  // namespace pindrel::x11
