#include "platform/x11/window/outline_face.h"

#include <algorithm>
#include <cmath>

#include "platform/x11/window/area_coverage.h"
#include "ui/skin/polygon_fill.h"
#include "ui/skin/text_glyphs.h"

namespace pindrel::x11 {

namespace {

// Font units to pixels at `pixelSize` pixels to the em.
double PixelsOf(double units, int pixelSize) {
  return units * pixelSize / skin::OutlineUnitsPerEm();
}

int CeilPixels(std::int32_t units, int pixelSize) {
  return static_cast<int>(std::ceil(PixelsOf(units, pixelSize)));
}

}  // namespace

OutlineFace::OutlineFace(int pixelSize)
    : pixelSize_(pixelSize),
      ascent_(CeilPixels(skin::TextFontLinesInUnits().ascender, pixelSize)),
      descent_(CeilPixels(skin::TextFontLinesInUnits().descender, pixelSize)) {}

[[gnu::hot]] std::optional<int> OutlineFace::Advance(char32_t character) const {
  // Fibonacci hashing spreads the digits and the Chinese characters of one text over the slots.
  constexpr std::uint32_t kGoldenRatio = 0x9E3779B1;
  constexpr int kSlotBits = 6;
  static_assert(std::tuple_size_v<decltype(knownAdvances_)> == 1 << kSlotBits);
  KnownAdvance& known = knownAdvances_[(character * kGoldenRatio) >> (32 - kSlotBits)];
  if (known.character != character) {
    const std::optional<skin::CharacterOutline> glyph = skin::TextGlyphOf(character);
    known = {character,
             glyph ? static_cast<std::int32_t>(std::lround(PixelsOf(glyph->advance, pixelSize_)))
                   : kNoAdvance};
  }
  if (known.advance == kNoAdvance) {
    return std::nullopt;
  }
  return known.advance;
}

GlyphImage OutlineFace::Render(char32_t character) const {
  const std::optional<skin::CharacterOutline> glyph = skin::TextGlyphOf(character);
  if (!glyph || glyph->outline.points.empty()) {
    return {};
  }
  double minX = glyph->outline.points.front().x;
  double maxX = minX;
  double minY = glyph->outline.points.front().y;
  double maxY = minY;
  for (const skin::OutlinePoint& point : glyph->outline.points) {
    minX = std::min<double>(minX, point.x);
    maxX = std::max<double>(maxX, point.x);
    minY = std::min<double>(minY, point.y);
    maxY = std::max<double>(maxY, point.y);
  }
  GlyphImage image;
  image.left = static_cast<int>(std::floor(PixelsOf(minX, pixelSize_)));
  image.top = static_cast<int>(std::ceil(PixelsOf(maxY, pixelSize_)));
  image.width = static_cast<int>(std::ceil(PixelsOf(maxX, pixelSize_))) - image.left;
  image.height = image.top - static_cast<int>(std::floor(PixelsOf(minY, pixelSize_)));
  if (image.width <= 0 || image.height <= 0) {
    return {};
  }
  std::vector<skin::PolygonPoint> placed;
  placed.reserve(glyph->outline.points.size());
  for (const skin::OutlinePoint& point : glyph->outline.points) {
    placed.push_back(
        {PixelsOf(point.x, pixelSize_) - image.left, image.top - PixelsOf(point.y, pixelSize_)});
  }
  image.coverage = FillByArea(placed, glyph->outline.contourEnds, image.width, image.height);
  return image;
}

}  // namespace pindrel::x11
