// Moving the borderless window by its background. A window manager that offers
// _NET_WM_MOVERESIZE runs its own move loop, as for a title bar; without one the window follows
// the pointer itself until the left button is released. A manager that gets the request only
// after the button came up (a quick click) would start a move no release ends, so the release,
// when it reaches the window and not the manager, calls that move off.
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
  // The left button came up in the window.
  void End(Display* display, Window window, const Atoms& atoms);
  // The left button went down in the window: a move the manager ran for an earlier press is over,
  // since the manager holds the pointer while its move runs.
  void Forget() {
    following_ = false;
    managerAsked_ = false;
  }

 private:
  bool following_ = false;
  bool managerAsked_ = false;
  Point grabOffset_;
  Point pressedAt_;
};

}  // namespace pindrel::x11
