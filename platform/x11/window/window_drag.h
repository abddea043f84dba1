// Moving the borderless window by its background. A window manager that offers
// _NET_WM_MOVERESIZE runs its own move loop, as for a title bar; without one the window follows
// the pointer itself until the left button is released.
#pragma once

#include <X11/Xlib.h>

#include "platform/x11/session/atoms.h"
#include "ui/geometry.h"

namespace pindrel::x11 {

class WindowDrag {
 public:
  // The left button went down at `pointer` (root coordinates) on a window whose top-left corner
  // is at `origin`.
  void Start(Display* display, Window window, const Atoms& atoms, bool managerMoves, Point pointer,
             Point origin);
  void Follow(Display* display, Window window, Point pointer) const;
  void End() { following_ = false; }

 private:
  bool following_ = false;
  Point grabOffset_;
};

}  // namespace pindrel::x11
