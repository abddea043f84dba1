// The convex shapes the skin's pictures are made of, in pixels from a picture's top-left corner;
// each contains its outline.
#pragma once

#include <algorithm>
#include <cmath>

#include "ui/skin/shape_fill.h"

namespace pindrel::skin {

// The rectangle from (left, top) to (right, bottom) with its corners rounded by `radius`.
struct RoundedRectangle {
  double left;
  double top;
  double right;
  double bottom;
  double radius;

  bool Contains(double x, double y) const {
    if (x < left || x > right || y < top || y > bottom) {
      return false;
    }
    // The distance from the rectangle shrunk by the radius, which is zero except in the corners.
    const double outsideX = std::max({left + radius - x, 0.0, x - (right - radius)});
    const double outsideY = std::max({top + radius - y, 0.0, y - (bottom - radius)});
    return outsideX * outsideX + outsideY * outsideY <= radius * radius;
  }

  Overlap OverlapOf(int x, int y) const {
    if (x + 1 <= left || x >= right || y + 1 <= top || y >= bottom) {
      return Overlap::Outside;
    }
    const bool inRectangle = x >= left && x + 1 <= right && y >= top && y + 1 <= bottom;
    const bool besideCorners = (x >= left + radius && x + 1 <= right - radius) ||
                               (y >= top + radius && y + 1 <= bottom - radius);
    if (inRectangle && besideCorners) {
      return Overlap::Inside;
    }
    return ContainsSquare(*this, x, y) ? Overlap::Inside : Overlap::Edge;
  }
};

// Every point within `radius` of the segment from (x1, y1) to (x2, y2).
struct Capsule {
  double x1;
  double y1;
  double x2;
  double y2;
  double radius;

  bool Contains(double x, double y) const {
    const double distanceSquared = DistanceSquaredToSegment(x, y);
    return distanceSquared <= radius * radius;
  }

  Overlap OverlapOf(int x, int y) const {
    if (std::sqrt(DistanceSquaredToSegment(x + 0.5, y + 0.5)) > radius + kHalfDiagonal) {
      return Overlap::Outside;
    }
    return ContainsSquare(*this, x, y) ? Overlap::Inside : Overlap::Edge;
  }

 private:
  double DistanceSquaredToSegment(double x, double y) const {
    const double segmentX = x2 - x1;
    const double segmentY = y2 - y1;
    const double lengthSquared = segmentX * segmentX + segmentY * segmentY;
    const double along =
        lengthSquared > 0
            ? std::clamp(((x - x1) * segmentX + (y - y1) * segmentY) / lengthSquared, 0.0, 1.0)
            : 0.0;
    const double offsetX = x - (x1 + along * segmentX);
    const double offsetY = y - (y1 + along * segmentY);
    return offsetX * offsetX + offsetY * offsetY;
  }
};

}  // namespace pindrel::skin
