#include "tools/skin/coverage.h"

#include <algorithm>
#include <cmath>

namespace pindrel::skin_tool {
namespace {

// Sample points per pixel along each axis; 16 × 16 gives 257 distinct coverage levels, more than
// an 8-bit channel can show.
constexpr int kSamplesPerAxis = 16;

}  // namespace

double CoverageOf(const Shape& shape, int x, int y) {
  int inside = 0;
  for (int row = 0; row < kSamplesPerAxis; ++row) {
    for (int column = 0; column < kSamplesPerAxis; ++column) {
      const double sampleX = x + (column + 0.5) / kSamplesPerAxis;
      const double sampleY = y + (row + 0.5) / kSamplesPerAxis;
      inside += shape(sampleX, sampleY) ? 1 : 0;
    }
  }
  return static_cast<double>(inside) / (kSamplesPerAxis * kSamplesPerAxis);
}

void FillShape(Canvas& canvas, const Shape& shape, Rgb colour) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const double coverage = CoverageOf(shape, x, y);
      if (coverage > 0) {
        canvas.Blend(x, y, colour, coverage);
      }
    }
  }
}

Shape RoundedRectangle(double left, double top, double right, double bottom, double radius) {
  return [=](double x, double y) {
    if (x < left || x > right || y < top || y > bottom) {
      return false;
    }
    // The distance from the rectangle shrunk by the radius, which is zero except in the corners.
    const double outsideX = std::max({left + radius - x, 0.0, x - (right - radius)});
    const double outsideY = std::max({top + radius - y, 0.0, y - (bottom - radius)});
    return outsideX * outsideX + outsideY * outsideY <= radius * radius;
  };
}

Shape Capsule(double x1, double y1, double x2, double y2, double radius) {
  return [=](double x, double y) {
    const double segmentX = x2 - x1;
    const double segmentY = y2 - y1;
    const double lengthSquared = segmentX * segmentX + segmentY * segmentY;
    const double along =
        lengthSquared > 0
            ? std::clamp(((x - x1) * segmentX + (y - y1) * segmentY) / lengthSquared, 0.0, 1.0)
            : 0.0;
    const double offsetX = x - (x1 + along * segmentX);
    const double offsetY = y - (y1 + along * segmentY);
    return offsetX * offsetX + offsetY * offsetY <= radius * radius;
  };
}

}  // namespace pindrel::skin_tool
