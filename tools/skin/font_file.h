// Finds the font the start button's captions are drawn in: WenQuanYi Micro Hei, a free font whose
// Chinese glyphs match the look of the window's own fonts.
#pragma once

#include <string>

namespace pindrel::skin_tool {

struct FontFile {
  std::string path;
  int faceIndex = 0;  // the face inside a font collection (.ttc)
};

// Asks fontconfig for the font; throws std::runtime_error, naming the package to install, when
// the font is missing and fontconfig would only offer a substitute.
FontFile FindCaptionFontFile();

}  // namespace pindrel::skin_tool
