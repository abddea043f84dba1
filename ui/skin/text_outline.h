// A line of text as one outline, laid out from the stored outlines of its characters, so that the
// name of any key can be drawn as the start button's captions are: in the caption font, at any
// size, without a font engine.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/skin/caption_outlines.h"
#include "ui/skin/polygon_fill.h"

namespace pindrel::skin {

// Closed polygons in font units (x to the right, y up, the baseline at 0), as FillPolygons takes
// them: contour i ends before point contourEnds[i]. Points are not held to the stored outlines'
// 16-bit range, so a long line fits.
struct TextOutline {
  std::vector<PolygonPoint> points;
  std::vector<std::uint16_t> contourEnds;
};

// `text`'s characters on one baseline, the first at the origin, each moved along by the advances
// of those before it, as the captions' own outlines are laid out. A character without a stored
// outline is left out, and so is any character past the most points a contour end can count.
TextOutline LayOutText(std::string_view text);

// The caption's stored outline in the same form.
TextOutline CaptionAsText(const CaptionOutline& outline);

}  // namespace pindrel::skin
