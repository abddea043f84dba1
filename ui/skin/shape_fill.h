// Anti-aliasing by supersampling: how much of a pixel a shape covers, and painting a shape by it.
// Coordinates are in pixels from the picture's top-left corner; pixel (x, y) is the square from
// (x, y) to (x + 1, y + 1).
//
// A pixel that a shape's edge crosses is measured on a regular grid of 16 × 16 sample points,
// 257 coverage levels, more than an 8-bit channel shows. Most pixels of a picture lie wholly
// inside or wholly outside its shapes, and a shape tells those apart first, so that only the
// pixels along its edges are sampled. A shape calls a pixel wholly inside only when it contains
// the pixel's whole square, and wholly outside only when it contains no point of it, so the
// result is the same as sampling every pixel.
#pragma once

#include <concepts>

#include "ui/skin/canvas.h"

namespace pindrel::skin {

enum class Overlap : std::uint8_t { Outside, Inside, Edge };

// A shape: whether it contains a point, and how a pixel's square lies to it.
template <typename Shape>
concept PixelShape = requires(const Shape& shape, double point, int pixel) {
  { shape.Contains(point, point) } -> std::same_as<bool>;
  { shape.OverlapOf(pixel, pixel) } -> std::same_as<Overlap>;
};

// Sample points per pixel along each axis.
inline constexpr int kSamplesPerAxis = 16;

// Half the diagonal of a pixel, rounded up: a point farther than this from a pixel's centre lies
// outside the pixel's square.
inline constexpr double kHalfDiagonal = 0.7072;

// Whether a convex shape contains the whole square of pixel (x, y): it does when it contains the
// square's four corners.
template <typename ConvexShape>
bool ContainsSquare(const ConvexShape& shape, int x, int y) {
  return shape.Contains(x, y) && shape.Contains(x + 1, y) && shape.Contains(x, y + 1) &&
         shape.Contains(x + 1, y + 1);
}

// The fraction of pixel (x, y) that `shape` covers, from 0 to 1.
template <PixelShape Shape>
double CoverageOf(const Shape& shape, int x, int y) {
  switch (shape.OverlapOf(x, y)) {
    case Overlap::Outside:
      return 0;
    case Overlap::Inside:
      return 1;
    case Overlap::Edge:
      break;
  }
  int inside = 0;
  for (int row = 0; row < kSamplesPerAxis; ++row) {
    for (int column = 0; column < kSamplesPerAxis; ++column) {
      const double sampleX = x + (column + 0.5) / kSamplesPerAxis;
      const double sampleY = y + (row + 0.5) / kSamplesPerAxis;
      inside += shape.Contains(sampleX, sampleY) ? 1 : 0;
    }
  }
  return static_cast<double>(inside) / (kSamplesPerAxis * kSamplesPerAxis);
}

// Lays `colour` over every pixel of the canvas by the pixel's coverage by `shape`.
template <PixelShape Shape>
void FillShape(Canvas& canvas, const Shape& shape, Rgb colour) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const double coverage = CoverageOf(shape, x, y);
      if (coverage == 1) {
        canvas.Paint(x, y, colour);
      } else if (coverage > 0) {
        canvas.Blend(x, y, colour, coverage);
      }
    }
  }
}

}  // namespace pindrel::skin
