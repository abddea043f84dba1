// Moving the borderless window by its background. A window manager that offers
// _NET_WM_MOVERESIZE runs its own move loop, as for a title bar; without one the window follows
// the pointer itself until the left button is released. The manager is asked once the pointer
// moves with the button held, as a title bar's move starts: asked at the press, a manager that
// read the request only after a quick click's release (a tap, another program's click) would
// start a move that no release ends, and the window would follow the pointer from then on.
#pragma once

#include <X11/Xlib.h>

#include "platform/x11/session/atoms.h"
#include "ui/geometry.h"

namespace pindrel::x11 {

class WindowDrag {
 public:
  // The left button went down at `pointer` (root coordinates) on a window whose top-left corner
  // is at `origin`.
  void Start(bool managerMoves, Point pointer, Point origin);
  // The pointer moved to `pointer` with the left button held.
  void Follow(Display* display, Window window, const Atoms& atoms, Point pointer);
  void End() {
    following_ = false;
    managerPending_ = false;
  }

 private:
  bool following_ = false;
  bool managerPending_ = false;
  Point pressedAt_;
  Point grabOffset_;
};

}  // namespace pindrel::x11
