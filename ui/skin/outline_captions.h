// Draws the start button's captions from their stored outlines, at any size, without a font
// engine: the program's way to caption the button at a scale other than 1.
#pragma once

#include "ui/skin/start_captions.h"

namespace pindrel::skin {

class OutlineCaptions : public CaptionRenderer {
 public:
  // The caption at the largest whole pixel size whose outline fits the box, shifted by less than
  // a pixel so that the edges of most of its strokes fall on pixel edges.
  TextCoverage RenderFitted(Caption caption, int boxWidth, int boxHeight) const override;
};

}  // namespace pindrel::skin
