#include "platform/x11/window/window_drag.h"

#include "platform/x11/window/window_properties.h"

namespace pindrel::x11 {

namespace {

constexpr long kMoveResizeMove = 8;

}  // namespace

void WindowDrag::Start(Display* display, Window window, const Atoms& atoms, bool managerMoves,
                       Point pointer, Point origin) {
  if (!managerMoves) {
    following_ = true;
    grabOffset_ = {pointer.x - origin.x, pointer.y - origin.y};
    return;
  }
  // The manager grabs the pointer for its move loop, so ours has to go first.
  XUngrabPointer(display, CurrentTime);
  AskWindowManager(display, window, atoms.netWmMoveResize,
                   {pointer.x, pointer.y, kMoveResizeMove, Button1, kSourceIsApplication});
}

void WindowDrag::Follow(Display* display, Window window, Point pointer) const {
  if (following_) {
    XMoveWindow(display, window, pointer.x - grabOffset_.x, pointer.y - grabOffset_.y);
  }
}

}  // namespace pindrel::x11
