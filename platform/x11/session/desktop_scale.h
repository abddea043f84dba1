// The scale the desktop asks its programs to draw at, read once from the X resources the server
// handed over when the program connected (the root window's RESOURCE_MANAGER property). A change
// of the resources later on is not followed: the window keeps the scale it started with.
#pragma once

#include <X11/Xlib.h>

#include "ui/scale.h"

namespace pindrel::x11 {

// 1 when the server has no resources or no usable Xft.dpi among them.
Scale DesktopScale(Display* display);

}  // namespace pindrel::x11
