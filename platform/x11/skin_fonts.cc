#include "platform/x11/skin_fonts.h"

#include <cstdio>
#include <string>

namespace pindrel::x11 {

namespace {

// The desktop's dialog font stands at 12 pixels; the Chinese face the skin names comes second to
// its English name, which is how fontconfig's aliases know it.
constexpr std::string_view kDefaultGuiPattern = "sans-serif:pixelsize=12:lang=zh-cn";
constexpr std::string_view kYaHeiFamilies = "微软雅黑,Microsoft YaHei";
constexpr FcChar32 kChineseProbe = 0x4E2D;  // 中

std::string PatternOf(Font font) {
  if (font == Font::DefaultGui) {
    return std::string(kDefaultGuiPattern);
  }
  return std::string(kYaHeiFamilies) + ":pixelsize=" + std::to_string(PixelHeightOf(font)) +
         ":lang=zh-cn";
}

}  // namespace

std::optional<SkinFonts> SkinFonts::Open(Display* display, int screen) {
  SkinFonts fonts(display);
  for (Font font : {Font::DefaultGui, Font::YaHei12, Font::YaHei14}) {
    XftFont* opened = XftFontOpenName(display, screen, PatternOf(font).c_str());
    if (opened == nullptr) {
      return std::nullopt;
    }
    fonts.fonts_[static_cast<std::size_t>(font)] = OwnedFont(display, opened);
  }
  if (!XftCharExists(display, fonts.Get(Font::DefaultGui), kChineseProbe)) {
    std::fputs(
        "pindrel: no installed font has Chinese characters, so the window's texts show as boxes; "
        "the Debian package fonts-wqy-microhei provides one.\n",
        stderr);
  }
  return fonts;
}

int SkinFonts::Width(Font font, std::string_view text) const {
  XGlyphInfo extents = {};
  XftTextExtentsUtf8(display_, Get(font), reinterpret_cast<const FcChar8*>(text.data()),
                     static_cast<int>(text.size()), &extents);
  return extents.xOff;
}

}  // namespace pindrel::x11
