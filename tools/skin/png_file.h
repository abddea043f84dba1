// Writes a canvas as a PNG file: 8 bits per channel, red, green, blue and alpha.
#pragma once

#include <filesystem>

#include "ui/skin/canvas.h"

namespace pindrel::skin_tool {

// Throws std::runtime_error with libpng's reason when the file cannot be written.
void WritePng(const skin::Canvas& canvas, const std::filesystem::path& path);

}  // namespace pindrel::skin_tool
