// Turns glyph outlines in font units into closed polygons for the program's captions: FreeType
// walks each outline, and every curve is cut into straight lines that stay within one font unit of
// it, at integer points.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>

#include "tools/skin/caption_font.h"

namespace pindrel::skin_tool {

class OutlineFlattener {
 public:
  // Adds the glyph's contours with their origin at the pen; throws std::runtime_error when
  // FreeType cannot walk the outline or a point does not fit the stored range.
  void AddGlyph(const FT_Outline& outline);
  // Moves the pen along the baseline by `advance` font units.
  void Advance(FT_Pos advance) { penX_ += advance; }

  FlatOutline Result() const { return outline_; }

 private:
  static int OnMoveTo(const FT_Vector* to, void* self);
  static int OnLineTo(const FT_Vector* to, void* self);
  static int OnConicTo(const FT_Vector* control, const FT_Vector* to, void* self);
  static int OnCubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to,
                       void* self);

  void EndContour();
  void AddPoint(double x, double y);

  FlatOutline outline_;
  std::size_t contourStart_ = 0;
  FT_Pos penX_ = 0;
  double currentX_ = 0;
  double currentY_ = 0;
};

}  // namespace pindrel::skin_tool
