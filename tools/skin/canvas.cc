#include "tools/skin/canvas.h"

#include <cmath>
#include <stdexcept>

namespace pindrel::skin_tool {
namespace {

std::uint8_t Mix(std::uint8_t under, std::uint8_t over, double coverage) {
  return static_cast<std::uint8_t>(std::lround(under + (over - under) * coverage));
}

}  // namespace

Canvas::Canvas(int width, int height, Rgb fill) : Canvas(width, height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Set(x, y, {fill.red, fill.green, fill.blue, 255});
    }
  }
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4) {}

Rgba Canvas::At(int x, int y) const {
  const std::size_t offset = OffsetOf(x, y);
  return {bytes_[offset], bytes_[offset + 1], bytes_[offset + 2], bytes_[offset + 3]};
}

void Canvas::Set(int x, int y, Rgba colour) {
  const std::size_t offset = OffsetOf(x, y);
  bytes_[offset] = colour.red;
  bytes_[offset + 1] = colour.green;
  bytes_[offset + 2] = colour.blue;
  bytes_[offset + 3] = colour.alpha;
}

void Canvas::Blend(int x, int y, Rgb colour, double coverage) {
  const Rgba under = At(x, y);
  Set(x, y,
      {Mix(under.red, colour.red, coverage), Mix(under.green, colour.green, coverage),
       Mix(under.blue, colour.blue, coverage), under.alpha});
}

std::size_t Canvas::OffsetOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("pixel outside the canvas");
  }
  return (static_cast<std::size_t>(y) * width_ + x) * 4;
}

}  // namespace pindrel::skin_tool
