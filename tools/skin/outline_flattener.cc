#include "tools/skin/outline_flattener.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace pindrel::skin_tool {
namespace {

// How far, in font units, a straight piece may stray from the curve it replaces.
constexpr double kTolerance = 1;

// Pieces enough for a curve whose control points bend it by `bend` (the largest second
// difference of its points) to stay within the tolerance.
int PiecesFor(double bend) {
  return std::max(1, static_cast<int>(std::ceil(std::sqrt(bend / (4 * kTolerance)))));
}

double Bend(double x0, double y0, double x1, double y1, double x2, double y2) {
  return std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2);
}

OutlineFlattener& Self(void* self) {
  return *static_cast<OutlineFlattener*>(self);
}

}  // namespace

void OutlineFlattener::AddGlyph(const FT_Outline& outline) {
  const FT_Outline_Funcs walk = {&OnMoveTo, &OnLineTo, &OnConicTo, &OnCubicTo, 0, 0};
  if (FT_Outline_Decompose(const_cast<FT_Outline*>(&outline), &walk, this) != 0) {
    throw std::runtime_error("FreeType cannot walk a caption glyph's outline");
  }
  EndContour();
}

int OutlineFlattener::OnMoveTo(const FT_Vector* to, void* self) {
  OutlineFlattener& flattener = Self(self);
  flattener.EndContour();
  flattener.AddPoint(static_cast<double>(to->x), static_cast<double>(to->y));
  return 0;
}

int OutlineFlattener::OnLineTo(const FT_Vector* to, void* self) {
  Self(self).AddPoint(static_cast<double>(to->x), static_cast<double>(to->y));
  return 0;
}

int OutlineFlattener::OnConicTo(const FT_Vector* control, const FT_Vector* to, void* self) {
  OutlineFlattener& flattener = Self(self);
  const double x0 = flattener.currentX_;
  const double y0 = flattener.currentY_;
  const double x1 = static_cast<double>(control->x);
  const double y1 = static_cast<double>(control->y);
  const double x2 = static_cast<double>(to->x);
  const double y2 = static_cast<double>(to->y);
  const int pieces = PiecesFor(Bend(x0, y0, x1, y1, x2, y2));
  for (int piece = 1; piece <= pieces; ++piece) {
    const double t = static_cast<double>(piece) / pieces;
    const double s = 1 - t;
    flattener.AddPoint(s * s * x0 + 2 * s * t * x1 + t * t * x2,
                       s * s * y0 + 2 * s * t * y1 + t * t * y2);
  }
  return 0;
}

int OutlineFlattener::OnCubicTo(const FT_Vector* control1, const FT_Vector* control2,
                                const FT_Vector* to, void* self) {
  OutlineFlattener& flattener = Self(self);
  const double x0 = flattener.currentX_;
  const double y0 = flattener.currentY_;
  const double x1 = static_cast<double>(control1->x);
  const double y1 = static_cast<double>(control1->y);
  const double x2 = static_cast<double>(control2->x);
  const double y2 = static_cast<double>(control2->y);
  const double x3 = static_cast<double>(to->x);
  const double y3 = static_cast<double>(to->y);
  const double bend = 3 * std::max(Bend(x0, y0, x1, y1, x2, y2), Bend(x1, y1, x2, y2, x3, y3));
  const int pieces = PiecesFor(bend);
  for (int piece = 1; piece <= pieces; ++piece) {
    const double t = static_cast<double>(piece) / pieces;
    const double s = 1 - t;
    flattener.AddPoint(s * s * s * x0 + 3 * s * s * t * x1 + 3 * s * t * t * x2 + t * t * t * x3,
                       s * s * s * y0 + 3 * s * s * t * y1 + 3 * s * t * t * y2 + t * t * t * y3);
  }
  return 0;
}

void OutlineFlattener::AddPoint(double x, double y) {
  currentX_ = x;
  currentY_ = y;
  const double placedX = std::round(x + static_cast<double>(penX_));
  const double placedY = std::round(y);
  constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
  if (placedX < kLowest || placedX > kHighest || placedY < kLowest || placedY > kHighest) {
    throw std::runtime_error("a caption outline point lies outside the stored range");
  }
  const skin::OutlinePoint point{static_cast<std::int16_t>(placedX),
                                 static_cast<std::int16_t>(placedY)};
  std::vector<skin::OutlinePoint>& points = outline_.points;
  if (points.size() > contourStart_ && points.back().x == point.x && points.back().y == point.y) {
    return;
  }
  points.push_back(point);
}

void OutlineFlattener::EndContour() {
  std::vector<skin::OutlinePoint>& points = outline_.points;
  // The walk ends each contour back at its first point, which the polygon's closing side repeats.
  if (points.size() > contourStart_ + 1 && points.back().x == points[contourStart_].x &&
      points.back().y == points[contourStart_].y) {
    points.pop_back();
  }
  if (points.size() < contourStart_ + 3) {
    points.resize(contourStart_);
    return;
  }
  if (points.size() > std::numeric_limits<std::uint16_t>::max()) {
    throw std::runtime_error("a caption outline has too many points");
  }
  outline_.contourEnds.push_back(static_cast<std::uint16_t>(points.size()));
  contourStart_ = points.size();
}

}  // namespace pindrel::skin_tool
