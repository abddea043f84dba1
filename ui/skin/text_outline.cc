#include "ui/skin/text_outline.h"

#include <cstddef>
#include <limits>
#include <optional>

namespace pindrel::skin {
namespace {

// Adds `outline` with its origin moved `penX` units along the baseline; false, adding nothing,
// when its contour ends would pass what a contour end can count.
bool AddPlaced(TextOutline& text, const CaptionOutline& outline, std::int64_t penX) {
  const std::size_t first = text.points.size();
  if (first + outline.points.size() > std::numeric_limits<std::uint16_t>::max()) {
    return false;
  }
  for (const OutlinePoint& point : outline.points) {
    text.points.push_back({static_cast<double>(point.x + penX), static_cast<double>(point.y)});
  }
  for (const std::uint16_t end : outline.contourEnds) {
    text.contourEnds.push_back(static_cast<std::uint16_t>(first + end));
  }
  return true;
}

}  // namespace

TextOutline LayOutText(std::string_view text) {
  TextOutline laid;
  std::int64_t penX = 0;
  for (const char character : text) {
    const std::optional<CharacterOutline> glyph =
        OutlineOfCharacter(static_cast<unsigned char>(character));
    if (!glyph) {
      continue;
    }
    if (!AddPlaced(laid, glyph->outline, penX)) {
      break;
    }
    penX += glyph->advance;
  }
  return laid;
}

TextOutline CaptionAsText(const CaptionOutline& outline) {
  TextOutline text;
  AddPlaced(text, outline, 0);
  return text;
}

}  // namespace pindrel::skin
