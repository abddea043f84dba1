// The program's screen coordinates against X root-window coordinates. The program counts pixels
// from the top-left corner of the primary monitor, so a monitor to its left or above it has
// negative coordinates; X counts from the top-left corner of the whole root window.
#pragma once

#include <cstdint>
#include <span>

#include "ui/geometry.h"

namespace pindrel::x11 {

struct Monitor {
  Rect place;  // in root coordinates
  bool primary = false;
};

// The monitor the program's coordinates count from: the one marked primary; when none is, the
// first one that holds the root window's (0,0), as a desktop whose monitors the user arranged
// puts its first monitor there; when none holds it, the one nearest to (0,0) (the first of equally
// near ones); the whole root window when the server reports no monitor at all.
Rect PrimaryMonitorOf(std::span<const Monitor> monitors, Rect root);

constexpr Point RootToScreen(Point root, Rect primary) {
  return {root.x - primary.x, root.y - primary.y};
}

constexpr Point ScreenToRoot(Point screen, Rect primary) {
  return {screen.x + primary.x, screen.y + primary.y};
}

}  // namespace pindrel::x11
