// Writes the captions' outlines and the printable ASCII characters' as the C++ source
// ui/skin/caption_outlines.cc, which the program draws its captions from at scales other than 1.
#pragma once

#include <filesystem>

#include "tools/skin/caption_font.h"

namespace pindrel::skin_tool {

// Throws std::runtime_error when the file cannot be written.
void WriteOutlineSource(const CaptionFont& font, const std::filesystem::path& path);

}  // namespace pindrel::skin_tool
