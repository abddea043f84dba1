// Draws the skin's ten pictures and the program icon and writes them as PNG files into the
// directory given on the command line (the repository's ui/skin), the icon at every size a
// desktop asks for into its icons/ folder (icon_16.png to icon_256.png), the captions' outlines as
// caption_outlines.cc beside the pictures, and the glyphs of the program's texts as
// text_glyphs.cc:
//
//   pindrel_skin_generator <output directory>
//
// The texts are read from the sources of the repository the generator was built from
// (PINDREL_SKIN_SOURCE_ROOT), whatever directory it writes into, so that a scratch directory gets
// the same files as ui/skin.
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "tools/skin/caption_font.h"
#include "tools/skin/font_file.h"
#include "tools/skin/outline_source.h"
#include "tools/skin/png_file.h"
#include "tools/skin/text_characters.h"
#include "tools/skin/text_glyph_source.h"
#include "ui/skin.h"
#include "ui/skin/pictures.h"

namespace pindrel::skin_tool {
namespace {

void WriteAllPictures(const std::filesystem::path& directory) {
  const CaptionFont font(FindCaptionFontFile());
  for (const PictureFile& file : kPictureFiles) {
    const skin::Canvas canvas = skin::DrawPicture(file.picture, Scale(), font);
    if (canvas.Width() != file.width || canvas.Height() != file.height) {
      throw std::logic_error("drawn picture has the wrong size: " + std::string(file.fileName));
    }
    WritePng(canvas, directory / file.fileName);
  }
  const std::filesystem::path iconDirectory = directory / "icons";
  std::filesystem::create_directories(iconDirectory);
  for (const int side : skin::kIconSides) {
    WritePng(skin::DrawIconOfSide(side), iconDirectory / ("icon_" + std::to_string(side) + ".png"));
  }
  WriteOutlineSource(font, directory / "caption_outlines.cc");
  WriteTextGlyphSource(font, ProgramTextCharacters(PINDREL_SKIN_SOURCE_ROOT),
                       directory / "text_glyphs.cc");
}

}  // namespace
}  // namespace pindrel::skin_tool

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pindrel_skin_generator <output directory>\n";
    return 2;
  }
  try {
    pindrel::skin_tool::WriteAllPictures(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "pindrel_skin_generator: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
