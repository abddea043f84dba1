// The start button's two captions, the action's name over its key's, and what draws them: text as
// anti-aliased coverage, trimmed to its ink and sized to fit a box, laid over a picture in the
// colour of the button's look.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/geometry.h"
#include "ui/skin/canvas.h"

namespace pindrel::skin {

enum class Caption : std::uint8_t { Action, Key };

struct CaptionText {
  Caption caption;
  std::u32string_view text;
  Rect box;  // where the caption's ink goes on the button, at 96 dots per inch
};

inline constexpr std::array<CaptionText, 2> kCaptions = {{
    {Caption::Action, U"启动", {32, 12, 32, 16}},
    {Caption::Key, U"(F9)", {37, 34, 23, 11}},
}};

constexpr const CaptionText& TextOf(Caption caption) {
  return kCaptions[static_cast<std::size_t>(caption)];
}

// Text as coverage values (0 to 255), one per pixel, rows from the top; its size is the ink's
// bounding box.
struct TextCoverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;

  std::uint8_t At(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
};

class CaptionRenderer {
 public:
  virtual ~CaptionRenderer() = default;
  // The caption in the largest size whose ink fits `boxWidth` × `boxHeight`; no ink at all when
  // none does.
  virtual TextCoverage RenderFitted(Caption caption, int boxWidth, int boxHeight) const = 0;
};

// Lays `text` in `colour` over the canvas, centred in `box`.
void DrawCentred(Canvas& canvas, const TextCoverage& text, Rgb colour, Rect box);

}  // namespace pindrel::skin
