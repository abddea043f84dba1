#include "platform/x11/window/area_coverage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace pindrel::x11 {
namespace {

// The signed area shares of one image: `width` + 2 cells a row, so that a side at the right edge
// and the cell after it have a place.
class AreaCells {
 public:
  AreaCells(int width, int height)
      : width_(width),
        height_(height),
        cells_(static_cast<std::size_t>(width + 2) * static_cast<std::size_t>(height)) {}

  // Leaves the shares of the side from `from` to `to`, positive going down.
  void AddSide(skin::PolygonPoint from, skin::PolygonPoint to) {
    if (from.y == to.y) {
      return;
    }
    const double direction = from.y < to.y ? 1.0 : -1.0;
    if (from.y > to.y) {
      std::swap(from, to);
    }
    const double slope = (to.x - from.x) / (to.y - from.y);
    const int firstRow = std::max(0, static_cast<int>(std::floor(from.y)));
    const int endRow = std::min(height_, static_cast<int>(std::ceil(to.y)));
    for (int row = firstRow; row < endRow; ++row) {
      const double top = std::max<double>(row, from.y);
      const double bottom = std::min<double>(row + 1, to.y);
      const double topX = from.x + (top - from.y) * slope;
      const double bottomX = from.x + (bottom - from.y) * slope;
      AddSpan(row, std::min(topX, bottomX), std::max(topX, bottomX), direction * (bottom - top));
    }
  }

  std::vector<std::uint8_t> Coverage() const {
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width_) *
                                       static_cast<std::size_t>(height_));
    for (int row = 0; row < height_; ++row) {
      double sum = 0;
      for (int x = 0; x < width_; ++x) {
        sum += cells_[Cell(row, x)];
        coverage[static_cast<std::size_t>(row) * width_ + x] =
            static_cast<std::uint8_t>(std::lround(std::min(std::abs(sum), 1.0) * 255));
      }
    }
    return coverage;
  }

 private:
  std::size_t Cell(int row, int x) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_ + 2) +
           static_cast<std::size_t>(x);
  }

  // Shares of a piece of side that falls `height` (signed) within one row while running between x
  // `left` and `right`. Pixel x then holds the part of `height` for which the piece lies to its
  // left, on average over the piece: CoveredBy(x); each cell takes what that adds to the pixel
  // before it, so that the row's running sum gives it back, and the sum is `height` from the cell
  // after the piece on.
  void AddSpan(int row, double left, double right, double height) {
    left = std::clamp(left, 0.0, static_cast<double>(width_));
    right = std::clamp(right, 0.0, static_cast<double>(width_));
    const int first = static_cast<int>(std::floor(left));
    const int last = static_cast<int>(std::ceil(right));
    double before = 0;
    for (int x = first; x <= last; ++x) {
      const double covered = height * ShareRightOf(x + 1, left, right);
      cells_[Cell(row, x)] += covered - before;
      before = covered;
    }
  }

  // The average over a piece running evenly from `left` to `right` of how much of the pixel that
  // ends at `edge` lies to the piece's right (0 to 1).
  static double ShareRightOf(double edge, double left, double right) {
    if (right - left < 1e-9) {
      return std::clamp(edge - left, 0.0, 1.0);
    }
    return (AreaBelow(edge - left) - AreaBelow(edge - right)) / (right - left);
  }

  // The integral from minus infinity to `v` of v clamped to [0, 1].
  static double AreaBelow(double v) { return v <= 0 ? 0 : v <= 1 ? v * v / 2 : v - 0.5; }

  int width_;
  int height_;
  std::vector<double> cells_;
};

}  // namespace

std::vector<std::uint8_t> FillByArea(std::span<const skin::PolygonPoint> points,
                                     std::span<const std::uint16_t> ends, int width, int height) {
  if (width <= 0 || height <= 0) {
    return {};
  }
  AreaCells cells(width, height);
  std::size_t first = 0;
  for (const std::uint16_t end : ends) {
    const std::size_t last = std::min<std::size_t>(end, points.size());
    for (std::size_t i = first; i < last; ++i) {
      cells.AddSide(points[i], points[i + 1 < last ? i + 1 : first]);
    }
    first = std::max(first, last);
  }
  return cells.Coverage();
}

}  // namespace pindrel::x11
