// Anti-aliasing by supersampling: how much of a pixel a shape covers, measured on a regular grid
// of sample points, and the shapes the pictures are made of. Coordinates are in pixels from the
// picture's top-left corner; pixel (x, y) is the square from (x, y) to (x + 1, y + 1).
#pragma once

#include <functional>

#include "tools/skin/canvas.h"

namespace pindrel::skin_tool {

// Tells whether a point lies inside a shape.
using Shape = std::function<bool(double x, double y)>;

// The fraction of pixel (x, y) that `shape` covers, from 0 to 1.
double CoverageOf(const Shape& shape, int x, int y);

// Lays `colour` over every pixel of the canvas by the pixel's coverage by `shape`.
void FillShape(Canvas& canvas, const Shape& shape, Rgb colour);

// The rectangle from (left, top) to (right, bottom) with its corners rounded by `radius`.
Shape RoundedRectangle(double left, double top, double right, double bottom, double radius);

// Every point within `radius` of the segment from (x1, y1) to (x2, y2).
Shape Capsule(double x1, double y1, double x2, double y2, double radius);

}  // namespace pindrel::skin_tool
