#include "platform/x11/x_display.h"

#include <cstdio>

namespace pindrel::x11 {

namespace {

// Xlib calls its error handler with the display and the error only, so whether a trap is set and
// how many errors it caught have to live outside any object. Only the GUI thread touches them.
bool trapSet = false;
int trappedErrors = 0;

int OnXError(Display* display, XErrorEvent* error) {
  if (trapSet) {
    ++trappedErrors;
    return 0;
  }
  char description[160] = {};
  XGetErrorText(display, error->error_code, description, sizeof description);
  std::fprintf(stderr, "pindrel: X error ignored: %s (request %d.%d)\n", description,
               error->request_code, error->minor_code);
  return 0;
}

}  // namespace

DisplayConnection OpenDisplay() {
  DisplayConnection display(XOpenDisplay(nullptr));
  if (display) {
    XSetErrorHandler(OnXError);
  }
  return display;
}

ErrorTrap::ErrorTrap(Display* display) : display_(display) {
  XSync(display_, False);
  trapSet = true;
  trappedErrors = 0;
}

ErrorTrap::~ErrorTrap() {
  XSync(display_, False);
  trapSet = false;
}

int ErrorTrap::Sync() {
  XSync(display_, False);
  return trappedErrors;
}

}  // namespace pindrel::x11
