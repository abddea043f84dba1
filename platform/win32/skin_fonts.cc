#include "platform/win32/skin_fonts.h"

#include "platform/win32/text_conversion.h"

namespace pindrel {

namespace {

// A negative height asks for that character height in pixels.
UniqueFont CreateYaHei(Font font) {
  return UniqueFont(CreateFontW(-PixelHeightOf(font), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                PROOF_QUALITY, DEFAULT_PITCH, WideFromUtf8(kYaHeiFace).c_str()));
}

}  // namespace

SkinFonts::SkinFonts()
    : yaHei12_(CreateYaHei(Font::YaHei12)), yaHei14_(CreateYaHei(Font::YaHei14)) {}

HFONT SkinFonts::Get(Font font) const {
  switch (font) {
    case Font::YaHei12:
      return yaHei12_.Get();
    case Font::YaHei14:
      return yaHei14_.Get();
    case Font::DefaultGui:
      break;
  }
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace pindrel
