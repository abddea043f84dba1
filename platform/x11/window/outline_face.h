// The window's text font at one pixel size, drawn from the glyphs the program carries: the lines a
// text is laid out between, each character's advance in whole pixels, and each glyph's coverage
// image, filled from its outline without a font engine. Characters without a carried glyph are
// left to the desktop's font (see SkinFonts).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace pindrel::x11 {

// A glyph's coverage (0 to 255), rows from the top, placed by the pen: its top-left pixel lies
// `left` pixels right of the pen and `top` pixels above the baseline.
struct GlyphImage {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

class OutlineFace {
 public:
  explicit OutlineFace(int pixelSize);

  int PixelSize() const { return pixelSize_; }
  // Whole pixels above and below the baseline that every glyph fits in.
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  // The pen's move after `character`, rounded to whole pixels; none for a character without a
  // carried glyph.
  std::optional<int> Advance(char32_t character) const;
  // The glyph of `character` (one it has an advance for); a glyph without ink, such as a space's,
  // has no pixels.
  GlyphImage Render(char32_t character) const;

 private:
  int pixelSize_;
  int ascent_;
  int descent_;
  // The advances of the characters met last, each in a slot its code point picks: a text is
  // measured and drawn a character at a time, several times over, and the clock's once a second,
  // so its characters are looked up among the carried glyphs once and not each time.
  struct KnownAdvance {
    char32_t character = kNoCharacter;
    std::int32_t advance = kNoAdvance;
  };
  static constexpr char32_t kNoCharacter = 0xFFFFFFFF;
  static constexpr std::int32_t kNoAdvance = -1;
  mutable std::array<KnownAdvance, 64> knownAdvances_{};
};

}  // namespace pindrel::x11
