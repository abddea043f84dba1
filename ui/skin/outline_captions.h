// Draws the start button's captions from their stored outlines, at any size, without a font
// engine: the program's way to caption the button at a scale other than 1, and to name a key the
// user chose at any scale.
#pragma once

#include <string_view>

#include "ui/skin/start_captions.h"

namespace pindrel::skin {

class OutlineCaptions : public CaptionRenderer {
 public:
  // The caption at the largest whole pixel size whose outline fits the box, shifted by less than
  // a pixel so that the edges of most of its strokes fall on pixel edges.
  TextCoverage RenderFitted(Caption caption, int boxWidth, int boxHeight) const override;
  // Printable ASCII text laid out from its characters' outlines, fitted to the box in the same way.
  TextCoverage RenderTextFitted(std::string_view text, int boxWidth, int boxHeight) const;
};

}  // namespace pindrel::skin
