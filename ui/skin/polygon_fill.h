// Anti-aliased filling of closed polygons under the non-zero winding rule, as glyph outlines are
// filled: each pixel row is cut into sixteen thin lines, and the part of each line that lies inside
// is measured exactly along the row, so horizontal edges get sixteen levels of softening and all
// others more.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pindrel::skin {

struct PolygonPoint {
  double x;
  double y;
};

// The coverage (0 to 255) of each pixel of a `width` × `height` image, rows from the top, by the
// polygons whose corners are `points`; polygon i ends before point `ends[i]` (see CaptionOutline).
// Ends past the last point are taken as the last point.
std::vector<std::uint8_t> FillPolygons(std::span<const PolygonPoint> points,
                                       std::span<const std::uint16_t> ends, int width, int height);

}  // namespace pindrel::skin
