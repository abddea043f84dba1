// An 8-bit image that the skin's pictures are painted into, with the one painting operation they
// all share: laying a colour over a pixel by a coverage fraction. Its bytes are laid out as a
// decoded picture's (blue, green, red, alpha, rows from the top), so a drawing is handed to a
// desktop backend without conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/skin.h"

namespace pindrel::skin {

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
  // A canvas of the pixels `bytes` holds, laid out as Bytes() gives them; `bytes` must hold
  // `width` × `height` pixels.
  Canvas(int width, int height, std::vector<std::uint8_t> bytes)
      : width_(width), height_(height), bytes_(std::move(bytes)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Transparent black outside the canvas.
  Rgba At(int x, int y) const;
  // Painting outside the canvas leaves it as it is.
  void Set(int x, int y, Rgba colour);
  // Mixes `colour` into the pixel's colour by `coverage` (0 to 1), keeping its alpha.
  void Blend(int x, int y, Rgb colour, double coverage);
  // Gives the pixel `colour`, keeping its alpha: a blend by a coverage of 1.
  void Paint(int x, int y, Rgb colour);
  // Makes every pixel of the rectangle from (left, top) up to but not including (right, bottom)
  // opaque `colour`; the part outside the canvas is left out.
  void FillRectangle(int left, int top, int right, int bottom, Rgb colour);

  // Rows from the top, four bytes per pixel in the order blue, green, red, alpha.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> TakeBytes() && { return std::move(bytes_); }

 private:
  std::size_t OffsetOf(int x, int y) const {
    return (static_cast<std::size_t>(y) * width_ + x) * 4;
  }

  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace pindrel::skin
