#include "platform/x11/window/skin_fonts.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/x11/window/widest_clock.h"
#include "ui/control_table.h"
#include "ui/scaled_window.h"
#include "values/date_time.h"

namespace pindrel::x11 {

namespace {

// The dialog font is the desktop's sans-serif Chinese face at 11 or 12 pixels: at 12 when every
// clock text of this century fits the clock's label there, else at 11. A face's Chinese characters
// are as wide as its size, so at 12 pixels the fourteen digits of the longest texts would have to
// be 5 pixels wide, where WenQuanYi Micro Hei's are 7 (170 pixels in all); at 11 pixels they are 6
// and the text 150 pixels, about as wide as the Windows program draws it. The 12-pixel font is
// tried only when the text at 11 pixels, scaled, leaves room for it. A face too wide even at 11
// pixels is kept at 11: its widest clock texts are cut at the label's left edge.
constexpr std::string_view kGuiFamilies = "sans-serif";
constexpr int kGuiPixelSize = 11;
constexpr int kLargerGuiPixelSize = 12;
// This century, read either way: 2000 to 2099 or 2001 to 2100.
constexpr int kCenturyFirstYear = 2000;
constexpr int kCenturyLastYear = 2100;

// The Chinese face the skin names comes second to its English name, which is how fontconfig's
// aliases know it.
constexpr std::string_view kYaHeiFamilies = "微软雅黑,Microsoft YaHei";
constexpr FcChar32 kChineseProbe = 0x4E2D;  // 中

int Advance(Display* display, XftFont* font, std::string_view text) {
  XGlyphInfo extents = {};
  XftTextExtentsUtf8(display, font, reinterpret_cast<const FcChar8*>(text.data()),
                     static_cast<int>(text.size()), &extents);
  return extents.xOff;
}

int WidestClockTextWidth(Display* display, XftFont* font) {
  DigitWidths digits{};
  for (std::size_t digit = 0; digit < digits.size(); ++digit) {
    const char text[] = {static_cast<char>('0' + digit)};
    digits[digit] = Advance(display, font, {text, 1});
  }
  const LocalTime widest = WidestClockTime(kCenturyFirstYear, kCenturyLastYear, digits);
  return Advance(display, font, DateTimeToText(DateTimeFromLocalTime(widest)));
}

struct PatternDestroyer {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using OwnedPattern = std::unique_ptr<FcPattern, PatternDestroyer>;

// The installed face that fontconfig matches to `families` with Simplified Chinese at `pixelSize`;
// null when none matches. A match takes milliseconds, so each face is matched once and opened at
// every size it is needed in from the one match, which takes next to nothing.
OwnedPattern MatchFace(Display* display, int screen, std::string_view families, int pixelSize) {
  const std::string name = std::string(families) + ":lang=zh-cn";
  const OwnedPattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
  if (!wanted) {
    return nullptr;
  }
  FcPatternAddDouble(wanted.get(), FC_PIXEL_SIZE, pixelSize);
  XftResult result = XftResultNoMatch;
  return OwnedPattern(XftFontMatch(display, screen, wanted.get(), &result));
}

OwnedFont OpenAt(Display* display, const FcPattern* face, int pixelSize) {
  FcPattern* sized = FcPatternDuplicate(face);
  FcPatternDel(sized, FC_PIXEL_SIZE);
  FcPatternAddDouble(sized, FC_PIXEL_SIZE, pixelSize);
  XftFont* font = XftFontOpenPattern(display, sized);
  if (font == nullptr) {
    FcPatternDestroy(sized);
  }
  return OwnedFont(display, font);
}

}  // namespace

OwnedFont OpenGuiFont(Display* display, int screen, Scale scale) {
  const int size = scale.FontHeight(kGuiPixelSize);
  const int largerSize = scale.FontHeight(kLargerGuiPixelSize);
  const OwnedPattern face = MatchFace(display, screen, kGuiFamilies, size);
  if (!face) {
    return {};
  }
  OwnedFont chosen = OpenAt(display, face.get(), size);
  const int clockWidth = ScaledPlace(Control::提示标签2, scale).width;
  if (chosen && WidestClockTextWidth(display, chosen.Get()) * largerSize <= clockWidth * size) {
    OwnedFont larger = OpenAt(display, face.get(), largerSize);
    if (larger && WidestClockTextWidth(display, larger.Get()) <= clockWidth) {
      chosen = std::move(larger);
    }
  }
  return chosen;
}

std::optional<SkinFonts> SkinFonts::Open(Display* display, int screen, Scale scale) {
  SkinFonts fonts(display);
  fonts.fonts_[static_cast<std::size_t>(Font::DefaultGui)] = OpenGuiFont(display, screen, scale);
  if (const OwnedPattern yaHei = MatchFace(display, screen, kYaHeiFamilies,
                                           scale.FontHeight(PixelHeightOf(Font::YaHei12)))) {
    for (Font font : {Font::YaHei12, Font::YaHei14}) {
      fonts.fonts_[static_cast<std::size_t>(font)] =
          OpenAt(display, yaHei.get(), scale.FontHeight(PixelHeightOf(font)));
    }
  }
  for (const OwnedFont& font : fonts.fonts_) {
    if (!font) {
      return std::nullopt;
    }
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
  return Advance(display_, Get(font), text);
}

}  // namespace pindrel::x11
