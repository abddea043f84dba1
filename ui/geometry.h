// Points and rectangles in pixels.
#pragma once

#include <cstdint>

namespace pindrel {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;

  constexpr bool Contains(Point p) const {
    return p.x >= x && p.y >= y && p.x - x < width && p.y - y < height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace pindrel
