// Anti-aliased filling of a glyph's outline by the exact area each pixel has inside it: every side
// of the outline leaves its signed share of area in the cells it passes, and a running sum along
// each row turns the shares into coverage. One pass over the sides and one over the pixels, so a
// window's worth of glyphs is filled in a fraction of the time a sampling fill takes. Where
// contours overlap the coverage is capped at full, and a contour wound the other way cuts a hole.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ui/skin/polygon_fill.h"

namespace pindrel::x11 {

// The coverage (0 to 255) of each pixel of a `width` × `height` image, rows from the top, by the
// closed polygons whose corners are `points`; polygon i ends before point `ends[i]`, as in
// skin::FillPolygons. Parts of the polygons outside the image are cut off.
std::vector<std::uint8_t> FillByArea(std::span<const skin::PolygonPoint> points,
                                     std::span<const std::uint16_t> ends, int width, int height);

}  // namespace pindrel::x11
