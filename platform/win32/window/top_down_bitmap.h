// The bitmaps the program draws into and copies from: 32 bits a pixel, rows from the top. Their
// format is fixed, so making one asks nothing of the display, where a bitmap compatible with the
// screen asks the display for its colour depth; under Wine that question is a round of server
// requests each time.
#pragma once

#include <windows.h>

namespace pindrel {

// A bitmap of `width` × `height` as a DIB section, with `pixels` set to its first row; none when it
// cannot be made.
HBITMAP CreateTopDownBitmap(int width, int height, void** pixels);

}  // namespace pindrel
