// Which control lies where: the controls that have a place in the window, in stacking order, and
// the one under a point. Among the children of one parent a control listed earlier in the control
// table lies above the later ones; the children of the picture box lie above the picture box,
// which is the lowest child of the window. Places are the control table's at the window's scale,
// in the window's device pixels.
#pragma once

#include <span>
#include <vector>

#include "ui/control.h"
#include "ui/geometry.h"
#include "ui/scale.h"

namespace pindrel::x11 {

// Every control except the timers, from the topmost down to the background picture box.
std::span<const Control> TopToBottom();

// The topmost control whose place contains `at` (window coordinates); the window itself when no
// control does.
Control ControlAt(Point at, Scale scale);

// The controls whose places overlap `area`, from the lowest up.
std::vector<Control> OverlappingBottomUp(Rect area, Scale scale);

// The common part of two rectangles; empty (zero width or height) when they do not meet.
Rect Intersection(Rect a, Rect b);
inline bool IsEmpty(Rect r) {
  return r.width <= 0 || r.height <= 0;
}

}  // namespace pindrel::x11
