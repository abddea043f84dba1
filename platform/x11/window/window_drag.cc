#include "platform/x11/window/window_drag.h"

#include "platform/x11/window/window_properties.h"

namespace pindrel::x11 {

namespace {

constexpr long kMoveResizeMove = 8;
constexpr long kMoveResizeCancel = 11;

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
  managerAsked_ = true;
  pressedAt_ = pointer;
}

// A release the window receives came before the manager took the pointer.
void WindowDrag::End(Display* display, Window window, const Atoms& atoms) {
  if (managerAsked_) {
    AskWindowManager(
        display, window, atoms.netWmMoveResize,
        {pressedAt_.x, pressedAt_.y, kMoveResizeCancel, Button1, kSourceIsApplication});
  }
  Forget();
}

void WindowDrag::Follow(Display* display, Window window, Point pointer) const {
  if (following_) {
    XMoveWindow(display, window, pointer.x - grabOffset_.x, pointer.y - grabOffset_.y);
  }
}

}  // namespace pindrel::x11
