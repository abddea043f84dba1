#include "ui/skin/polygon_fill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace pindrel::skin {
namespace {

constexpr int kLinesPerRow = 16;

// A polygon side that is not horizontal, from its upper end to its lower end; `winding` is +1
// when the polygon runs down along it and -1 when it runs up.
struct Side {
  double topX;
  double topY;
  double bottomY;
  double slope;  // x per y
  int winding;
};

struct Crossing {
  double x;
  int winding;
};

void AddSide(std::vector<Side>& sides, PolygonPoint from, PolygonPoint to) {
  if (from.y == to.y) {
    return;
  }
  const bool down = from.y < to.y;
  const PolygonPoint top = down ? from : to;
  const PolygonPoint bottom = down ? to : from;
  sides.push_back({top.x, top.y, bottom.y, (bottom.x - top.x) / (bottom.y - top.y), down ? 1 : -1});
}

std::vector<Side> SidesOf(std::span<const PolygonPoint> points,
                          std::span<const std::uint16_t> ends) {
  std::vector<Side> sides;
  std::size_t first = 0;
  for (const std::uint16_t end : ends) {
    const std::size_t last = std::min<std::size_t>(end, points.size());
    for (std::size_t i = first; i < last; ++i) {
      AddSide(sides, points[i], points[i + 1 < last ? i + 1 : first]);
    }
    first = std::max(first, last);
  }
  return sides;
}

// For every pixel row, the sides that reach into it.
std::vector<std::vector<std::size_t>> SidesByRow(const std::vector<Side>& sides, int height) {
  std::vector<std::vector<std::size_t>> rows(static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const int top = std::max(0, static_cast<int>(std::floor(sides[i].topY)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(sides[i].bottomY)));
    for (int row = top; row < bottom; ++row) {
      rows[static_cast<std::size_t>(row)].push_back(i);
    }
  }
  return rows;
}

// Adds a line's share of coverage over the span from x `left` to `right` to the row's pixels.
void AddSpan(std::vector<double>& row, double left, double right) {
  const double width = static_cast<double>(row.size());
  left = std::clamp(left, 0.0, width);
  right = std::clamp(right, 0.0, width);
  for (auto pixel = static_cast<std::size_t>(left); static_cast<double>(pixel) < right; ++pixel) {
    const double pixelLeft = static_cast<double>(pixel);
    const double covered = std::min(right, pixelLeft + 1) - std::max(left, pixelLeft);
    row[pixel] += covered / kLinesPerRow;
  }
}

}  // namespace

std::vector<std::uint8_t> FillPolygons(std::span<const PolygonPoint> points,
                                       std::span<const std::uint16_t> ends, int width, int height) {
  if (width <= 0 || height <= 0) {
    return {};
  }
  const std::vector<Side> sides = SidesOf(points, ends);
  const std::vector<std::vector<std::size_t>> sidesByRow = SidesByRow(sides, height);
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
  std::vector<double> row(static_cast<std::size_t>(width));
  std::vector<Crossing> crossings;
  for (int y = 0; y < height; ++y) {
    std::fill(row.begin(), row.end(), 0.0);
    for (int line = 0; line < kLinesPerRow; ++line) {
      const double lineY = y + (line + 0.5) / kLinesPerRow;
      crossings.clear();
      for (const std::size_t index : sidesByRow[static_cast<std::size_t>(y)]) {
        const Side& side = sides[index];
        if (lineY >= side.topY && lineY < side.bottomY) {
          crossings.push_back({side.topX + (lineY - side.topY) * side.slope, side.winding});
        }
      }
      std::sort(crossings.begin(), crossings.end(),
                [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      int winding = 0;
      double spanLeft = 0;
      for (const Crossing& crossing : crossings) {
        const int before = winding;
        winding += crossing.winding;
        if (before == 0 && winding != 0) {
          spanLeft = crossing.x;
        } else if (before != 0 && winding == 0) {
          AddSpan(row, spanLeft, crossing.x);
        }
      }
    }
    for (int x = 0; x < width; ++x) {
      const double covered = std::min(row[static_cast<std::size_t>(x)], 1.0);
      coverage[static_cast<std::size_t>(y) * width + x] =
          static_cast<std::uint8_t>(std::lround(covered * 255));
    }
  }
  return coverage;
}

}  // namespace pindrel::skin
