// Writes the glyphs of the program's texts as the C++ source ui/skin/text_glyphs.cc, from which
// the X11 program draws its labels, status line, boxes and menu without a system font.
#pragma once

#include <filesystem>
#include <set>

#include "tools/skin/caption_font.h"

namespace pindrel::skin_tool {

// Writes the outline and advance of each of `characters` the font has a glyph for, and the font's
// ascender and descender. Throws std::runtime_error when the file cannot be written.
void WriteTextGlyphSource(const CaptionFont& font, const std::set<char32_t>& characters,
                          const std::filesystem::path& path);

}  // namespace pindrel::skin_tool
