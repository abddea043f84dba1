#include "platform/x11/window/skin_fonts.h"

#include <X11/extensions/Xrender.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/x11/window/widest_clock.h"
#include "ui/control_table.h"
#include "ui/scaled_window.h"
#include "values/date_time.h"
#include "values/text.h"

namespace pindrel::x11 {

namespace {

// The dialog font is a sans-serif Chinese face at 11 or 12 pixels: at 12 when every clock text of
// this century fits the clock's label there, else at 11. A face's Chinese characters are as wide
// as its size, so at 12 pixels the fourteen digits of the longest texts would have to be 5 pixels
// wide, where the carried face's are 7 (170 pixels in all); at 11 pixels they are 6 and the text
// 150 pixels, about as wide as the Windows program draws it. The 12-pixel font is tried only when
// the text at 11 pixels, scaled, leaves room for it. A face too wide even at 11 pixels is kept at
// 11: its widest clock texts are cut at the label's left edge.
constexpr std::string_view kGuiFamilies = "sans-serif";
constexpr int kGuiPixelSize = 11;
constexpr int kLargerGuiPixelSize = 12;
// This century, read either way: 2000 to 2099 or 2001 to 2100.
constexpr int kCenturyFirstYear = 2000;
constexpr int kCenturyLastYear = 2100;

// The Chinese face the skin names comes second to its English name, which is how fontconfig's
// aliases know it.
constexpr std::string_view kYaHeiFamilies = "微软雅黑,Microsoft YaHei";

using Measure = std::function<int(std::string_view)>;

int WidestClockTextWidth(const Measure& width) {
  DigitWidths digits{};
  for (std::size_t digit = 0; digit < digits.size(); ++digit) {
    const char text[] = {static_cast<char>('0' + digit)};
    digits[digit] = width({text, 1});
  }
  const LocalTime widest = WidestClockTime(kCenturyFirstYear, kCenturyLastYear, digits);
  return width(DateTimeToText(DateTimeFromLocalTime(widest)));
}

// The dialog font's size at `scale`, of the two, for a font whose texts `widthAt` measures at a
// given size.
int GuiPixelSize(Scale scale, const std::function<std::optional<Measure>(int)>& widthAt) {
  const int size = scale.FontHeight(kGuiPixelSize);
  const int largerSize = scale.FontHeight(kLargerGuiPixelSize);
  const int clockWidth = ScaledPlace(Control::提示标签2, scale).width;
  const std::optional<Measure> width = widthAt(size);
  if (width && WidestClockTextWidth(*width) * largerSize <= clockWidth * size) {
    const std::optional<Measure> larger = widthAt(largerSize);
    if (larger && WidestClockTextWidth(*larger) <= clockWidth) {
      return largerSize;
    }
  }
  return size;
}

[[gnu::hot]] int CarriedWidth(const OutlineFace& face, std::string_view text) {
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    const TextCharacter character = CharacterAt(text, at);
    if (character.codePoint) {
      width += face.Advance(*character.codePoint).value_or(0);
    }
    at += character.length;
  }
  return width;
}

int XftAdvance(const XftLibrary& xft, Display* display, XftFont* font, std::string_view text) {
  XGlyphInfo extents = {};
  xft.textExtentsUtf8(display, font, reinterpret_cast<const FcChar8*>(text.data()),
                      static_cast<int>(text.size()), &extents);
  return extents.xOff;
}

// A pattern exists only once Xft has been opened, as a font does.
struct PatternDestroyer {
  void operator()(FcPattern* pattern) const { DesktopFontLibrary()->patternDestroy(pattern); }
};
using OwnedPattern = std::unique_ptr<FcPattern, PatternDestroyer>;

// The installed face that fontconfig matches to `families` with Simplified Chinese at `pixelSize`;
// null when none matches. A match takes milliseconds, so each face is matched once and opened at
// every size it is needed in from the one match, which takes next to nothing.
OwnedPattern MatchFace(const XftLibrary& xft, Display* display, int screen,
                       std::string_view families, int pixelSize) {
  const std::string name = std::string(families) + ":lang=zh-cn";
  const OwnedPattern wanted(xft.nameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
  if (!wanted) {
    return nullptr;
  }
  xft.patternAddDouble(wanted.get(), FC_PIXEL_SIZE, pixelSize);
  XftResult result = XftResultNoMatch;
  return OwnedPattern(xft.fontMatch(display, screen, wanted.get(), &result));
}

OwnedFont OpenAt(const XftLibrary& xft, Display* display, const FcPattern* face, int pixelSize) {
  FcPattern* sized = xft.patternDuplicate(face);
  xft.patternDel(sized, FC_PIXEL_SIZE);
  xft.patternAddDouble(sized, FC_PIXEL_SIZE, pixelSize);
  XftFont* font = xft.fontOpenPattern(display, sized);
  if (font == nullptr) {
    xft.patternDestroy(sized);
  }
  return OwnedFont(display, font);
}

XRenderColor RenderColourOf(Rgb colour) {
  return {static_cast<unsigned short>(colour.red * 257),
          static_cast<unsigned short>(colour.green * 257),
          static_cast<unsigned short>(colour.blue * 257), 0xFFFF};
}

// The render glyph of `image`, for a glyph set of 8-bit coverage: rows padded to four bytes.
std::vector<char> PaddedRows(const GlyphImage& image) {
  const std::size_t stride = (static_cast<std::size_t>(image.width) + 3) & ~std::size_t{3};
  std::vector<char> rows(stride * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      rows[stride * y + x] =
          static_cast<char>(image.coverage[static_cast<std::size_t>(y) * image.width + x]);
    }
  }
  return rows;
}

}  // namespace

OwnedFont OpenGuiFont(Display* display, int screen, Scale scale) {
  const XftLibrary* xft = DesktopFontLibrary();
  if (xft == nullptr) {
    return {};
  }
  const OwnedPattern face =
      MatchFace(*xft, display, screen, kGuiFamilies, scale.FontHeight(kGuiPixelSize));
  if (!face) {
    return {};
  }
  std::array<OwnedFont, 2> opened;
  const int size = GuiPixelSize(scale, [&](int pixelSize) -> std::optional<Measure> {
    OwnedFont& slot = opened[pixelSize == scale.FontHeight(kGuiPixelSize) ? 0 : 1];
    slot = OpenAt(*xft, display, face.get(), pixelSize);
    if (!slot) {
      return std::nullopt;
    }
    XftFont* font = slot.Get();
    return [xft, display, font](std::string_view text) {
      return XftAdvance(*xft, display, font, text);
    };
  });
  return std::move(opened[size == scale.FontHeight(kGuiPixelSize) ? 0 : 1]);
}

SkinFonts::SkinFonts(Display* display, int screen, Scale scale)
    : display_(display),
      screen_(screen),
      faces_{Face(GuiPixelSize(scale,
                               [](int pixelSize) -> std::optional<Measure> {
                                 return [face = OutlineFace(pixelSize)](std::string_view text) {
                                   return CarriedWidth(face, text);
                                 };
                               })),
             Face(scale.FontHeight(PixelHeightOf(Font::YaHei12))),
             Face(scale.FontHeight(PixelHeightOf(Font::YaHei14)))} {
  faces_[static_cast<std::size_t>(Font::DefaultGui)].desktopFamilies = kGuiFamilies;
  faces_[static_cast<std::size_t>(Font::YaHei12)].desktopFamilies = kYaHeiFamilies;
  faces_[static_cast<std::size_t>(Font::YaHei14)].desktopFamilies = kYaHeiFamilies;
}

std::size_t SkinFonts::RunLength(const Face& face, std::string_view text, std::size_t at,
                                 bool carried) const {
  const std::size_t start = at;
  while (at < text.size()) {
    const TextCharacter character = CharacterAt(text, at);
    const bool isCarried = character.codePoint && face.outline.Advance(*character.codePoint);
    if (isCarried != carried) {
      break;
    }
    at += character.length;
  }
  return at - start;
}

[[gnu::hot]] int SkinFonts::Width(Font font, std::string_view text) const {
  const Face& face = FaceOf(font);
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t carried = RunLength(face, text, at, true);
    width += CarriedWidth(face.outline, text.substr(at, carried));
    at += carried;
    const std::size_t others = RunLength(face, text, at, false);
    width += DesktopWidth(face, text.substr(at, others));
    at += others;
  }
  return width;
}

[[gnu::hot]] void SkinFonts::Draw(TextTarget& target, Font font, Rgb colour, int x, int baseline,
                                  std::string_view text) const {
  const Face& face = FaceOf(font);
  const ::Picture source = FillOf(colour);
  std::vector<unsigned int>& glyphs = runGlyphs_;
  int pen = x;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t carried = RunLength(face, text, at, true);
    glyphs.clear();
    const int runStart = pen;
    for (std::size_t end = at + carried; at < end;) {
      const TextCharacter character = CharacterAt(text, at);
      Upload(face, *character.codePoint);
      glyphs.push_back(*character.codePoint);
      pen += *face.outline.Advance(*character.codePoint);
      at += character.length;
    }
    if (!glyphs.empty()) {
      XRenderCompositeString32(display_, PictOpOver, source, target.RenderPicture(), nullptr,
                               face.glyphs.Get(), 0, 0, runStart, baseline, glyphs.data(),
                               static_cast<int>(glyphs.size()));
    }
    const std::size_t others = RunLength(face, text, at, false);
    const std::string_view piece = text.substr(at, others);
    at += others;
    XftFont* desktopFont = piece.empty() ? nullptr : DesktopFont(face);
    // A desktop font is open only once the library is.
    const XftLibrary* xft = desktopFont != nullptr ? DesktopFontLibrary() : nullptr;
    if (xft != nullptr && target.Xft(*xft) != nullptr) {
      XftColor xftColour = {};
      xftColour.color = RenderColourOf(colour);
      xft->drawStringUtf8(target.Xft(*xft), &xftColour, desktopFont, pen, baseline,
                          reinterpret_cast<const FcChar8*>(piece.data()),
                          static_cast<int>(piece.size()));
      pen += XftAdvance(*xft, display_, desktopFont, piece);
    }
  }
}

::Picture SkinFonts::FillOf(Rgb colour) const {
  for (const auto& [made, fill] : fills_) {
    if (made == colour) {
      return fill.Get();
    }
  }
  const XRenderColor renderColour = RenderColourOf(colour);
  fills_.emplace_back(
      colour, OwnedRenderPicture(display_, XRenderCreateSolidFill(display_, &renderColour)));
  return fills_.back().second.Get();
}

int SkinFonts::DesktopWidth(const Face& face, std::string_view text) const {
  if (text.empty()) {
    return 0;
  }
  XftFont* font = DesktopFont(face);
  return font == nullptr ? 0 : XftAdvance(*DesktopFontLibrary(), display_, font, text);
}

XftFont* SkinFonts::DesktopFont(const Face& face) const {
  if (!face.desktopFontTried) {
    face.desktopFontTried = true;
    const XftLibrary* xft = DesktopFontLibrary();
    if (xft == nullptr) {
      return nullptr;
    }
    const int size = face.outline.PixelSize();
    if (const OwnedPattern match = MatchFace(*xft, display_, screen_, face.desktopFamilies, size)) {
      face.desktopFont = OpenAt(*xft, display_, match.get(), size);
    }
  }
  return face.desktopFont.Get();
}

[[gnu::hot]] void SkinFonts::Upload(const Face& face, char32_t character) const {
  if (face.uploaded.contains(character)) {
    return;
  }
  if (!face.glyphs) {
    face.glyphs = OwnedGlyphSet(
        display_,
        XRenderCreateGlyphSet(display_, XRenderFindStandardFormat(display_, PictStandardA8)));
  }
  const GlyphImage image = face.outline.Render(character);
  const XGlyphInfo info = {static_cast<unsigned short>(image.width),
                           static_cast<unsigned short>(image.height),
                           static_cast<short>(-image.left),
                           static_cast<short>(image.top),
                           static_cast<short>(*face.outline.Advance(character)),
                           0};
  const Glyph id = character;
  const std::vector<char> rows = PaddedRows(image);
  XRenderAddGlyphs(display_, face.glyphs.Get(), &id, &info, 1, rows.data(),
                   static_cast<int>(rows.size()));
  face.uploaded.insert(character);
}

}  // namespace pindrel::x11
