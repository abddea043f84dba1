// The start button's captions from the caption font with FreeType: rendered as grey-scale
// anti-aliased text, trimmed to its ink and sized to fit a box, for the pictures at 96 dots per
// inch; and as outlines in font units, for the program to draw them at any other scale, with the
// outlines of the characters a chosen key's name and the window's own texts are laid out from.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "tools/skin/font_file.h"
#include "ui/skin/caption_outlines.h"
#include "ui/skin/start_captions.h"
#include "ui/skin/text_glyphs.h"

namespace pindrel::skin_tool {

// A caption's outline as caption_outlines.h describes it, with storage of its own.
struct FlatOutline {
  std::vector<skin::OutlinePoint> points;
  std::vector<std::uint16_t> contourEnds;
};

// A character's outline as OutlineOfCharacter gives it, with storage of its own.
struct CharacterShape {
  FlatOutline outline;
  std::int32_t advance = 0;
};

class CaptionFont : public skin::CaptionRenderer {
 public:
  // Throws std::runtime_error when FreeType cannot open the face.
  explicit CaptionFont(const FontFile& file);
  ~CaptionFont() override;
  CaptionFont(const CaptionFont&) = delete;
  CaptionFont& operator=(const CaptionFont&) = delete;

  // The caption in the largest whole pixel size whose ink fits; throws std::runtime_error when
  // none does.
  skin::TextCoverage RenderFitted(skin::Caption caption, int boxWidth,
                                  int boxHeight) const override;

  // The caption's glyphs unhinted, in font units, placed by their advances, with each curve cut
  // into straight lines that stay within one unit of it.
  FlatOutline Outline(skin::Caption caption) const;
  // One character's glyph in the same form, its origin at the pen, with its advance; throws
  // std::runtime_error when the font has no glyph for it.
  CharacterShape OutlineOfCharacter(char32_t character) const;
  bool HasGlyph(char32_t character) const;
  int UnitsPerEm() const;
  // How far the font reaches above and below the baseline, in font units.
  skin::TextFontLines Lines() const;

 private:
  struct FreeType;

  skin::TextCoverage Render(std::u32string_view text, int pixelSize) const;

  std::unique_ptr<FreeType> freeType_;
};

}  // namespace pindrel::skin_tool
