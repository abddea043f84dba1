#include "platform/x11/session/x_display.h"

#include <X11/Xlibint.h>

#include <cstdio>
#include <cstdlib>

namespace pindrel::x11 {

namespace {

// Xlib calls its error handler with the display and the error only, so whether a trap is set, the
// first request it covers and how many errors it caught have to live outside any object. Only the
// GUI thread touches them.
bool trapSet = false;
unsigned long trapFirstRequest = 0;
int trappedErrors = 0;

int OnXError(Display* display, XErrorEvent* error) {
  if (trapSet && error->serial >= trapFirstRequest) {
    ++trappedErrors;
    return 0;
  }
  char description[160] = {};
  XGetErrorText(display, error->error_code, description, sizeof description);
  std::fprintf(stderr, "pindrel: X error ignored: %s (request %d.%d)\n", description,
               error->request_code, error->minor_code);
  return 0;
}

constexpr int kLostServer = 1;

// Xlib ends the program when this returns, so it ends it itself, without running the exit
// handlers: they would make requests on the lost connection.
int OnLostConnection(Display* /*display*/) {
  std::fputs("pindrel: lost the connection to the X server\n", stderr);
  std::_Exit(kLostServer);
}

}  // namespace

DisplayConnection OpenDisplay() {
  DisplayConnection display(XOpenDisplay(nullptr));
  if (display) {
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnLostConnection);
  }
  return display;
}

// The trap covers requests by their serial numbers, so it needs no round trip to set: an error of
// an earlier request that arrives while it is set is reported as usual, not counted.
ErrorTrap::ErrorTrap(Display* display) : display_(display), syncedUpTo_(XNextRequest(display)) {
  trapSet = true;
  trapFirstRequest = syncedUpTo_;
  trappedErrors = 0;
}

ErrorTrap::~ErrorTrap() {
  if (XNextRequest(display_) != syncedUpTo_) {
    XSync(display_, False);
  }
  trapSet = false;
}

int ErrorTrap::Sync() {
  XSync(display_, False);
  syncedUpTo_ = XNextRequest(display_);
  return trappedErrors;
}

[[gnu::hot]] void SendRequests(Display* display) {
  LockDisplay(display);
  _XSend(display, nullptr, 0);
  UnlockDisplay(display);
}

}  // namespace pindrel::x11
