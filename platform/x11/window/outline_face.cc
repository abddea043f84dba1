#include "platform/x11/window/outline_face.h"

#include <algorithm>
#include <cmath>

#include "platform/x11/window/area_coverage.h"
#include "ui/skin/polygon_fill.h"
#include "ui/skin/text_glyphs.h"

namespace pindrel::x11 {

namespace {

struct LeadByte {
  std::size_t length;
  char32_t bits;
  char32_t least;  // the smallest code point of that length: below it the form is overlong
};

std::optional<LeadByte> ReadLead(unsigned char lead) {
  if (lead < 0x80) {
    return LeadByte{1, lead, 0};
  }
  if ((lead & 0xE0) == 0xC0) {
    return LeadByte{2, lead & 0x1Fu, 0x80};
  }
  if ((lead & 0xF0) == 0xE0) {
    return LeadByte{3, lead & 0x0Fu, 0x800};
  }
  if ((lead & 0xF8) == 0xF0) {
    return LeadByte{4, lead & 0x07u, 0x10000};
  }
  return std::nullopt;
}

constexpr TextCharacter kMalformed = {1, std::nullopt};

// Font units to pixels at `pixelSize` pixels to the em.
double PixelsOf(double units, int pixelSize) {
  return units * pixelSize / skin::OutlineUnitsPerEm();
}

int CeilPixels(std::int32_t units, int pixelSize) {
  return static_cast<int>(std::ceil(PixelsOf(units, pixelSize)));
}

}  // namespace

TextCharacter CharacterAt(std::string_view text, std::size_t at) {
  const std::optional<LeadByte> lead = ReadLead(static_cast<unsigned char>(text[at]));
  if (!lead || text.size() - at < lead->length) {
    return kMalformed;
  }
  char32_t value = lead->bits;
  for (std::size_t i = 1; i < lead->length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      return kMalformed;
    }
    value = (value << 6) | (next & 0x3Fu);
  }
  if (value < lead->least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return kMalformed;
  }
  return {lead->length, value};
}

OutlineFace::OutlineFace(int pixelSize)
    : pixelSize_(pixelSize),
      ascent_(CeilPixels(skin::TextFontLinesInUnits().ascender, pixelSize)),
      descent_(CeilPixels(skin::TextFontLinesInUnits().descender, pixelSize)) {}

std::optional<int> OutlineFace::Advance(char32_t character) const {
  const std::optional<skin::CharacterOutline> glyph = skin::TextGlyphOf(character);
  if (!glyph) {
    return std::nullopt;
  }
  return static_cast<int>(std::lround(PixelsOf(glyph->advance, pixelSize_)));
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
