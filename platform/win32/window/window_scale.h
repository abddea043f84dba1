// Where the window's scale comes from on Windows: the dots per inch of the monitor the window (or,
// before it exists, the primary monitor) is on, as the program's manifest lets it see them. The
// calls that answer per monitor came with Windows 8.1 and 10 and are looked up at run time, so the
// program still starts on Windows 7 and 8, where the screen's one value answers instead. Every
// value goes through Scale::FromDotsPerInch, so a misreading means 1.
#pragma once

#include <windows.h>

#include "ui/scale.h"

namespace pindrel {

// The scale of the primary monitor, where the window is first placed.
Scale ScaleOfPrimaryMonitor();

// The scale of the monitor the window is on.
Scale ScaleOfWindow(HWND window);

// The scale that WM_DPICHANGED announces in its first parameter.
Scale ScaleOfDpiChange(WPARAM dotsPerInch);

// The scale that WM_GETDPISCALEDSIZE asks about in its first parameter.
Scale ScaleOfScaledSizeRequest(WPARAM dotsPerInch);

// The height of a three-dimensional edge (SM_CYEDGE) at the scale.
int EdgeHeightAt(Scale scale);

// The default GUI font's character height at the scale. The system makes that font for the dots
// per inch the screen had when the user signed in; its height is taken back to 96 dots per inch
// before it is scaled, so the window's own scale alone decides it.
LONG DefaultGuiFontHeightAt(Scale scale, LONG stockHeight);

}  // namespace pindrel
