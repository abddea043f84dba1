#include "ui/skin/canvas.h"

#include <algorithm>
#include <cmath>

namespace pindrel::skin {
namespace {

std::uint8_t Mix(std::uint8_t under, std::uint8_t over, double coverage) {
  return static_cast<std::uint8_t>(std::lround(under + (over - under) * coverage));
}

int NotNegative(int size) {
  return std::max(size, 0);
}

}  // namespace

Canvas::Canvas(int width, int height, Rgb fill) : Canvas(width, height) {
  FillRectangle(0, 0, width_, height_, fill);
}

Canvas::Canvas(int width, int height)
    : width_(NotNegative(width)),
      height_(NotNegative(height)),
      bytes_(static_cast<std::size_t>(width_) * height_ * 4) {}

Rgba Canvas::At(int x, int y) const {
  if (!Holds(x, y)) {
    return {};
  }
  const std::size_t offset = OffsetOf(x, y);
  return {bytes_[offset + 2], bytes_[offset + 1], bytes_[offset], bytes_[offset + 3]};
}

void Canvas::Set(int x, int y, Rgba colour) {
  if (!Holds(x, y)) {
    return;
  }
  const std::size_t offset = OffsetOf(x, y);
  bytes_[offset] = colour.blue;
  bytes_[offset + 1] = colour.green;
  bytes_[offset + 2] = colour.red;
  bytes_[offset + 3] = colour.alpha;
}

void Canvas::Blend(int x, int y, Rgb colour, double coverage) {
  const Rgba under = At(x, y);
  Set(x, y,
      {Mix(under.red, colour.red, coverage), Mix(under.green, colour.green, coverage),
       Mix(under.blue, colour.blue, coverage), under.alpha});
}

void Canvas::Paint(int x, int y, Rgb colour) {
  if (!Holds(x, y)) {
    return;
  }
  const std::size_t offset = OffsetOf(x, y);
  bytes_[offset] = colour.blue;
  bytes_[offset + 1] = colour.green;
  bytes_[offset + 2] = colour.red;
}

void Canvas::FillRectangle(int left, int top, int right, int bottom, Rgb colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (left >= right || top >= bottom) {
    return;
  }
  // One row of the rectangle, copied into every row.
  const std::uint8_t pixel[4] = {colour.blue, colour.green, colour.red, 255};
  std::vector<std::uint8_t> row;
  row.reserve(static_cast<std::size_t>(right - left) * 4);
  for (int x = left; x < right; ++x) {
    row.insert(row.end(), pixel, pixel + 4);
  }
  for (int y = top; y < bottom; ++y) {
    std::copy(row.begin(), row.end(),
              bytes_.begin() + static_cast<std::ptrdiff_t>(OffsetOf(left, y)));
  }
}

}  // namespace pindrel::skin
