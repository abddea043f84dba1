#include "ui/skin/outline_captions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "ui/skin/caption_outlines.h"
#include "ui/skin/polygon_fill.h"
#include "ui/skin/text_outline.h"

namespace pindrel::skin {
namespace {

struct Bounds {
  int left;
  int bottom;
  int right;
  int top;
};

Bounds BoundsOf(const TextOutline& outline) {
  const PolygonPoint& first = outline.points.front();
  Bounds bounds{static_cast<int>(first.x), static_cast<int>(first.y), static_cast<int>(first.x),
                static_cast<int>(first.y)};
  for (const PolygonPoint& point : outline.points) {
    bounds.left = std::min(bounds.left, static_cast<int>(point.x));
    bounds.right = std::max(bounds.right, static_cast<int>(point.x));
    bounds.bottom = std::min(bounds.bottom, static_cast<int>(point.y));
    bounds.top = std::max(bounds.top, static_cast<int>(point.y));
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

// A side of the outline that runs straight along one axis: where it lies across that axis, and
// its length.
struct StraightSide {
  double place;
  double length;
};

// How far the straight sides lie off pixel edges once shifted by `shift`, weighted by length.
double Misalignment(const std::vector<StraightSide>& sides, double shift) {
  double total = 0;
  for (const StraightSide& side : sides) {
    const double edge = side.place + shift;
    total += side.length * std::abs(edge - std::round(edge));
  }
  return total;
}

// The shift across `across` (x or y), from 0 up to a pixel, that brings the greatest length of the
// outline's sides that run straight along the other axis onto pixel edges, as a font's hinting
// does for the edges of its strokes, so that strokes are drawn with as few half-covered pixels as
// their widths allow. The shift keeps the ink, `extent` pixels long across, within `room` pixels.
double AlignedShift(const std::vector<PolygonPoint>& placed, std::span<const std::uint16_t> ends,
                    double PolygonPoint::*across, double PolygonPoint::*along, double extent,
                    int room) {
  std::vector<StraightSide> sides;
  std::size_t first = 0;
  for (const std::uint16_t end : ends) {
    const std::size_t last = std::min<std::size_t>(end, placed.size());
    for (std::size_t i = first; i < last; ++i) {
      const PolygonPoint& from = placed[i];
      const PolygonPoint& to = placed[i + 1 < last ? i + 1 : first];
      if (from.*across == to.*across) {
        sides.push_back({from.*across, std::abs(to.*along - from.*along)});
      }
    }
    first = std::max(first, last);
  }
  // The best shift puts at least one side exactly on a pixel edge.
  double best = 0;
  double leastMisalignment = Misalignment(sides, 0);
  for (const StraightSide& side : sides) {
    const double shift = std::ceil(side.place) - side.place;
    if (std::ceil(extent + shift) > room) {
      continue;
    }
    const double misalignment = Misalignment(sides, shift);
    if (misalignment < leastMisalignment) {
      best = shift;
      leastMisalignment = misalignment;
    }
  }
  return best;
}

// The outline at the largest whole pixel size that fits the box, its strokes aligned to pixels.
TextCoverage RenderOutlineFitted(const TextOutline& outline, int boxWidth, int boxHeight) {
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
  for (const PolygonPoint& point : outline.points) {
    placed.push_back(
        {(point.x - bounds.left) * pixelsPerUnit, (bounds.top - point.y) * pixelsPerUnit});
  }
  const double placedWidth = static_cast<double>(inkWidth) * pixelsPerUnit;
  const double placedHeight = static_cast<double>(inkHeight) * pixelsPerUnit;
  const double shiftX = AlignedShift(placed, outline.contourEnds, &PolygonPoint::x,
                                     &PolygonPoint::y, placedWidth, boxWidth);
  const double shiftY = AlignedShift(placed, outline.contourEnds, &PolygonPoint::y,
                                     &PolygonPoint::x, placedHeight, boxHeight);
  for (PolygonPoint& point : placed) {
    point.x += shiftX;
    point.y += shiftY;
  }
  // At most the box, should rounding make a whole-pixel fit come out a hair larger.
  const int width = std::min(boxWidth, static_cast<int>(std::ceil(placedWidth + shiftX)));
  const int height = std::min(boxHeight, static_cast<int>(std::ceil(placedHeight + shiftY)));
  return TrimmedToInk(FillPolygons(placed, outline.contourEnds, width, height), width, height);
}

}  // namespace

TextCoverage OutlineCaptions::RenderFitted(Caption caption, int boxWidth, int boxHeight) const {
  return RenderOutlineFitted(CaptionAsText(OutlineOf(caption)), boxWidth, boxHeight);
}

TextCoverage OutlineCaptions::RenderTextFitted(std::string_view text, int boxWidth,
                                               int boxHeight) const {
  return RenderOutlineFitted(LayOutText(text), boxWidth, boxHeight);
}

}  // namespace pindrel::skin
