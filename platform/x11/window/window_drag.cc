#include "platform/x11/window/window_drag.h"

#include "platform/x11/window/window_properties.h"

namespace pindrel::x11 {

namespace {

constexpr long kMoveResizeMove = 8;

}  // namespace

void WindowDrag::Start(bool managerMoves, Point pointer, Point origin) {
  End();
  if (managerMoves) {
    managerPending_ = true;
    pressedAt_ = pointer;
    return;
  }
  following_ = true;
  grabOffset_ = {pointer.x - origin.x, pointer.y - origin.y};
}

// The manager is told where the press was, so the window keeps its place under the pointer.
void WindowDrag::Follow(Display* display, Window window, const Atoms& atoms, Point pointer) {
  if (managerPending_) {
    managerPending_ = false;
    // The manager grabs the pointer for its move loop, so ours has to go first.
    XUngrabPointer(display, CurrentTime);
    AskWindowManager(display, window, atoms.netWmMoveResize,
                     {pressedAt_.x, pressedAt_.y, kMoveResizeMove, Button1, kSourceIsApplication});
    return;
  }
  if (following_) {
    XMoveWindow(display, window, pointer.x - grabOffset_.x, pointer.y - grabOffset_.y);
  }
}

}  // namespace pindrel::x11
