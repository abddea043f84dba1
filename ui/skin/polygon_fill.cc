#include "ui/skin/polygon_fill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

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

// Puts the crossing into its place among the earlier ones, from left to right; a line crosses
// few sides, so sorting by insertion is quick and small.
void InsertInOrder(std::vector<Crossing>& crossings, Crossing crossing) {
  crossings.push_back(crossing);
  for (std::size_t i = crossings.size() - 1; i > 0 && crossings[i - 1].x > crossing.x; --i) {
    std::swap(crossings[i - 1], crossings[i]);
  }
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
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
  std::vector<double> row(static_cast<std::size_t>(width));
  std::vector<const Side*> sidesInRow;
  std::vector<Crossing> crossings;
  for (int y = 0; y < height; ++y) {
    sidesInRow.clear();
    for (const Side& side : sides) {
      if (side.topY < y + 1 && side.bottomY > y) {
        sidesInRow.push_back(&side);
      }
    }
    std::fill(row.begin(), row.end(), 0.0);
    for (int line = 0; line < kLinesPerRow; ++line) {
      const double lineY = y + (line + 0.5) / kLinesPerRow;
      crossings.clear();
      for (const Side* side : sidesInRow) {
        if (lineY >= side->topY && lineY < side->bottomY) {
          InsertInOrder(crossings,
                        {side->topX + (lineY - side->topY) * side->slope, side->winding});
        }
      }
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
