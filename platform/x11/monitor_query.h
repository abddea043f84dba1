// The primary monitor's place on the root window, as RandR reports it.
#pragma once

#include <X11/Xlib.h>

#include "ui/geometry.h"

namespace pindrel::x11 {

Rect QueryPrimaryMonitor(Display* display, Window root);

}  // namespace pindrel::x11
