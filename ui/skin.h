// The look of the main window as data: the skin's pictures (which one each drawn control shows in
// each state), the colours, fonts, alignment and borders of every text-bearing control, and the
// pointer shape over each control. Both desktop backends draw the window from these tables; the
// pictures at 96 dots per inch are PNG files in ui/skin/, drawn by tools/skin, and at any other
// scale the program draws them itself with the same code (ui/skin/scaled_pictures.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/control.h"
#include "ui/picture_button.h"

namespace pindrel {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWhite = {255, 255, 255};
inline constexpr Rgb kBlack = {0, 0, 0};
// The blue of the window's background picture, behind every drawn control.
inline constexpr Rgb kSkinBlue = {64, 127, 247};

// The ten pictures and the program icon, each a PNG file of ui/skin/ named by `fileName`.
enum class Picture : std::uint8_t {
  Background,
  MinimiseNormal,
  MinimiseHover,
  MinimisePressed,
  CloseNormal,
  CloseHover,
  ClosePressed,
  StartNormal,
  StartHover,
  StartPressed,
  Icon,
};

inline constexpr int kPictureCount = 11;

struct PictureFile {
  Picture picture;
  std::string_view fileName;
  std::int32_t width;
  std::int32_t height;
};

// clang-format off
inline constexpr std::array<PictureFile, kPictureCount> kPictureFiles = {{
  {Picture::Background,      "background.png",       387, 214},
  {Picture::MinimiseNormal,  "minimise_normal.png",   26,  20},
  {Picture::MinimiseHover,   "minimise_hover.png",    26,  20},
  {Picture::MinimisePressed, "minimise_pressed.png",  26,  20},
  {Picture::CloseNormal,     "close_normal.png",      26,  20},
  {Picture::CloseHover,      "close_hover.png",       26,  20},
  {Picture::ClosePressed,    "close_pressed.png",     26,  20},
  {Picture::StartNormal,     "start_normal.png",      96,  54},
  {Picture::StartHover,      "start_hover.png",       96,  54},
  {Picture::StartPressed,    "start_pressed.png",     96,  54},
  {Picture::Icon,            "icon.png",              32,  32},
}};
// clang-format on

constexpr const PictureFile& FileOf(Picture picture) {
  return kPictureFiles[static_cast<std::size_t>(picture)];
}

// The picture a picture button shows in `look`; the background picture box's own picture for
// 图片框1 whatever the look; none for any other control.
constexpr std::optional<Picture> PictureOf(Control control, ButtonLook look) {
  const int offset = static_cast<int>(look);
  switch (control) {
    case Control::图片框1:
      return Picture::Background;
    case Control::最小化:
      return static_cast<Picture>(static_cast<int>(Picture::MinimiseNormal) + offset);
    case Control::关闭:
      return static_cast<Picture>(static_cast<int>(Picture::CloseNormal) + offset);
    case Control::开始模拟:
      return static_cast<Picture>(static_cast<int>(Picture::StartNormal) + offset);
    default:
      return std::nullopt;
  }
}

enum class Font : std::uint8_t {
  DefaultGui,  // the desktop's default font for dialog controls
  YaHei12,     // "微软雅黑", 12 pixels high, normal weight
  YaHei14,     // "微软雅黑", 14 pixels high, normal weight
};

constexpr std::int32_t PixelHeightOf(Font font) {
  return font == Font::YaHei12 ? 12 : font == Font::YaHei14 ? 14 : 0;
}

enum class Align : std::uint8_t { Left, Centre, Right };
enum class VerticalPlace : std::uint8_t { Centre, Top, Desktop };

struct TextStyle {
  Control control;
  Rgb text;
  std::optional<Rgb> background;  // none: drawn straight on what lies beneath
  Font font;
  Align align;
  VerticalPlace vertical;
  bool wraps;       // broken into lines at word boundaries, drawn from the top
  bool sunkenEdge;  // the desktop's sunken three-dimensional client edge
};

// clang-format off
inline constexpr std::array<TextStyle, 15> kTextStyles = {{
  {Control::提示标签9, {162, 192, 251}, std::nullopt, Font::DefaultGui, Align::Left,   VerticalPlace::Centre,  false, false},
  {Control::提示标签8, kWhite,          std::nullopt, Font::DefaultGui, Align::Right,  VerticalPlace::Centre,  false, false},
  {Control::提示标签7, kWhite,          std::nullopt, Font::DefaultGui, Align::Left,   VerticalPlace::Top,     true,  false},
  {Control::提示标签6, kWhite,          std::nullopt, Font::DefaultGui, Align::Left,   VerticalPlace::Centre,  false, false},
  {Control::提示标签5, kWhite,          std::nullopt, Font::DefaultGui, Align::Left,   VerticalPlace::Centre,  false, false},
  {Control::提示标签4, kWhite,          std::nullopt, Font::DefaultGui, Align::Left,   VerticalPlace::Centre,  false, false},
  {Control::提示标签3, {64, 131, 255},  std::nullopt, Font::YaHei12,    Align::Centre, VerticalPlace::Centre,  false, false},
  {Control::提示标签2, kWhite,          std::nullopt, Font::DefaultGui, Align::Right,  VerticalPlace::Centre,  false, false},
  {Control::提示标签1, kWhite,          std::nullopt, Font::DefaultGui, Align::Left,   VerticalPlace::Centre,  false, false},
  {Control::编辑框6,   {35, 103, 245},  kWhite,       Font::YaHei14,    Align::Left,   VerticalPlace::Desktop, false, false},
  {Control::编辑框5,   {35, 103, 245},  kWhite,       Font::YaHei14,    Align::Left,   VerticalPlace::Desktop, false, false},
  {Control::编辑框3,   kBlack,          kWhite,       Font::DefaultGui, Align::Left,   VerticalPlace::Desktop, false, true},
  {Control::编辑框4,   kBlack,          kWhite,       Font::DefaultGui, Align::Left,   VerticalPlace::Desktop, false, true},
  {Control::编辑框2,   kBlack,          kWhite,       Font::DefaultGui, Align::Left,   VerticalPlace::Desktop, false, true},
  {Control::编辑框1,   kBlack,          kWhite,       Font::DefaultGui, Align::Left,   VerticalPlace::Desktop, false, true},
}};
// clang-format on

// The style of a label or edit box; none for a control that shows no text of its own.
constexpr std::optional<TextStyle> TextStyleOf(Control control) {
  for (const TextStyle& style : kTextStyles) {
    if (style.control == control) {
      return style;
    }
  }
  return std::nullopt;
}

enum class Pointer : std::uint8_t { Arrow, Text, Hand };

constexpr Pointer PointerOver(Control control) {
  if (control == Control::关闭) {
    return Pointer::Hand;
  }
  const std::optional<TextStyle> style = TextStyleOf(control);
  return style && style->background ? Pointer::Text : Pointer::Arrow;
}

}  // namespace pindrel
