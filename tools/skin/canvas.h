// An 8-bit RGBA image that the skin pictures are painted into, with the one painting operation
// they all share: laying a colour over a pixel by a coverage fraction.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/skin.h"

namespace pindrel::skin_tool {

struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;
};

class Canvas {
 public:
  // A canvas of fully opaque `fill`.
  Canvas(int width, int height, Rgb fill);
  // A canvas of fully transparent pixels.
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba At(int x, int y) const;
  void Set(int x, int y, Rgba colour);

  // Mixes `colour` into the pixel's colour by `coverage` (0 to 1), keeping its alpha.
  void Blend(int x, int y, Rgb colour, double coverage);

  // Rows from the top, four bytes per pixel in the order red, green, blue, alpha.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::size_t OffsetOf(int x, int y) const;

  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace pindrel::skin_tool
