#include "platform/x11/window_drag.h"

namespace pindrel::x11 {

namespace {

constexpr long kMoveResizeMove = 8;
constexpr long kSourceIsApplication = 1;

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
  XEvent request = {};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = atoms.netWmMoveResize;
  request.xclient.format = 32;
  request.xclient.data.l[0] = pointer.x;
  request.xclient.data.l[1] = pointer.y;
  request.xclient.data.l[2] = kMoveResizeMove;
  request.xclient.data.l[3] = Button1;
  request.xclient.data.l[4] = kSourceIsApplication;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &request);
}

void WindowDrag::Follow(Display* display, Window window, Point pointer) const {
  if (following_) {
    XMoveWindow(display, window, pointer.x - grabOffset_.x, pointer.y - grabOffset_.y);
  }
}

}  // namespace pindrel::x11
