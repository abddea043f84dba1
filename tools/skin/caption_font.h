// Renders the start button's captions with FreeType: grey-scale anti-aliased text, trimmed to its
// ink and sized to fit a box, ready to be laid over a picture in any colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "tools/skin/canvas.h"
#include "tools/skin/font_file.h"

namespace pindrel::skin_tool {

// Text as coverage values (0 to 255), one per pixel, rows from the top; its size is the ink's
// bounding box.
struct TextCoverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;

  std::uint8_t At(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
};

class CaptionFont {
 public:
  // Throws std::runtime_error when FreeType cannot open the face.
  explicit CaptionFont(const FontFile& file);
  ~CaptionFont();
  CaptionFont(const CaptionFont&) = delete;
  CaptionFont& operator=(const CaptionFont&) = delete;

  // `text` in the largest whole pixel size whose ink fits `boxWidth` × `boxHeight`.
  TextCoverage RenderFitted(std::u32string_view text, int boxWidth, int boxHeight) const;

 private:
  struct FreeType;

  TextCoverage Render(std::u32string_view text, int pixelSize) const;

  std::unique_ptr<FreeType> freeType_;
};

// Lays `text` in `colour` over the canvas, centred in the box with top-left (left, top).
void DrawCentred(Canvas& canvas, const TextCoverage& text, Rgb colour, int left, int top,
                 int boxWidth, int boxHeight);

}  // namespace pindrel::skin_tool
