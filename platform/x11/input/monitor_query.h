// The root window and its monitors as RandR reports them, with the monitor the program's
// coordinates count from, and the events that tell that the monitors have changed.
#pragma once

#include <X11/Xlib.h>

#include "platform/x11/input/screen_coordinates.h"

namespace pindrel::x11 {

// No monitors without RandR; the whole root window counts as the primary monitor then.
ScreenLayout QueryScreenLayout(Display* display, Window root);

// Asks the server to report changes of the monitors: RandR's screen, CRTC and output
// notifications, and the root window's ConfigureNotify, the only event a change of RandR's
// monitor list alone (`xrandr --setmonitor`, `--delmonitor`) brings.
class MonitorChanges {
 public:
  MonitorChanges(Display* display, Window root);

  // Whether `event` tells of a change of the monitors or of the root window's size; when it does,
  // Xlib's idea of the screen's size is brought up to date.
  bool IsChange(XEvent& event) const;

 private:
  Window root_;
  int randrEventBase_ = -1;  // -1 without RandR
};

}  // namespace pindrel::x11
