#include "ui/skin/outline_captions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "ui/skin/caption_outlines.h"
#include "ui/skin/polygon_fill.h"

namespace pindrel::skin {
namespace {

struct Bounds {
  int left;
  int bottom;
  int right;
  int top;
};

Bounds BoundsOf(const CaptionOutline& outline) {
  Bounds bounds{outline.points.front().x, outline.points.front().y, outline.points.front().x,
                outline.points.front().y};
  for (const OutlinePoint& point : outline.points) {
    bounds.left = std::min<int>(bounds.left, point.x);
    bounds.right = std::max<int>(bounds.right, point.x);
    bounds.bottom = std::min<int>(bounds.bottom, point.y);
    bounds.top = std::max<int>(bounds.top, point.y);
  }
  return bounds;
}

// The coverage trimmed to the rows and columns that hold ink.
TextCoverage TrimmedToInk(const std::vector<std::uint8_t>& values, int width, int height) {
  int left = width;
  int right = 0;
  int top = height;
  int bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (values[static_cast<std::size_t>(y) * width + x] != 0) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
    }
  }
  if (left >= right) {
    return {};
  }
  TextCoverage text{right - left, bottom - top, {}};
  text.values.reserve(static_cast<std::size_t>(text.width) * text.height);
  for (int y = top; y < bottom; ++y) {
    const auto row = values.begin() + static_cast<std::ptrdiff_t>(y) * width;
    text.values.insert(text.values.end(), row + left, row + right);
  }
  return text;
}

}  // namespace

TextCoverage OutlineCaptions::RenderFitted(Caption caption, int boxWidth, int boxHeight) const {
  const CaptionOutline outline = OutlineOf(caption);
  if (outline.points.empty() || boxWidth <= 0 || boxHeight <= 0) {
    return {};
  }
  const Bounds bounds = BoundsOf(outline);
  const std::int64_t unitsPerEm = OutlineUnitsPerEm();
  const std::int64_t inkWidth = std::max(bounds.right - bounds.left, 1);
  const std::int64_t inkHeight = std::max(bounds.top - bounds.bottom, 1);
  // The largest size at which the outline is at most as wide and as high as the box.
  const std::int64_t size =
      std::min(boxWidth * unitsPerEm / inkWidth, boxHeight * unitsPerEm / inkHeight);
  if (size < 1) {
    return {};
  }
  const double pixelsPerUnit = static_cast<double>(size) / static_cast<double>(unitsPerEm);
  std::vector<PolygonPoint> placed;
  placed.reserve(outline.points.size());
  for (const OutlinePoint& point : outline.points) {
    placed.push_back(
        {(point.x - bounds.left) * pixelsPerUnit, (bounds.top - point.y) * pixelsPerUnit});
  }
  // At most the box, should rounding make a whole-pixel fit come out a hair wider.
  const int width = std::min(boxWidth, static_cast<int>(std::ceil(inkWidth * pixelsPerUnit)));
  const int height = std::min(boxHeight, static_cast<int>(std::ceil(inkHeight * pixelsPerUnit)));
  return TrimmedToInk(FillPolygons(placed, outline.contourEnds, width, height), width, height);
}

}  // namespace pindrel::skin
