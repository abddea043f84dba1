// The main window and its controls at a scale: the control table's places and the window's size
// in device pixels, and where the scaled window stands when it is centred on a screen.
#pragma once

#include <cstdint>

#include "ui/control.h"
#include "ui/geometry.h"
#include "ui/scale.h"

namespace pindrel {

// The control's place relative to its parent's client area; for Control::MainWindow, the whole
// window at (0, 0).
Rect ScaledPlace(Control control, Scale scale);

// Top-left corner of the scaled window centred on a screen of the given size in device pixels,
// truncating as the unscaled centring does.
Point CentredWindowOrigin(std::int32_t screenWidth, std::int32_t screenHeight, Scale scale);

}  // namespace pindrel
