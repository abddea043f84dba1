// The skin's fonts through Xft and fontconfig. Every text of the window may hold Chinese, so each
// font is matched with the Simplified Chinese language: without it fontconfig here maps both
// "微软雅黑" and sans-serif to a face without Chinese glyphs, and the texts show as boxes. Every
// font is opened at its pixel size at the window's scale.
#pragma once

#include <X11/Xft/Xft.h>

#include <array>
#include <optional>
#include <string_view>

#include "platform/x11/session/x_resources.h"
#include "ui/scale.h"
#include "ui/skin.h"

namespace pindrel::x11 {

// The dialog font: the desktop's sans-serif Chinese face at 12 pixels when every clock text of
// this century fits the clock's label there, else at 11 (both sizes and the label at `scale`).
// None when fontconfig finds no font.
OwnedFont OpenGuiFont(Display* display, int screen, Scale scale);

class SkinFonts {
 public:
  // None when fontconfig finds no font at all. Says once on stderr when no installed font has
  // Chinese characters; the program runs on with boxes in its texts.
  static std::optional<SkinFonts> Open(Display* display, int screen, Scale scale);

  XftFont* Get(Font font) const { return fonts_[static_cast<std::size_t>(font)].Get(); }
  // The advance of `text` in `font`, in pixels.
  int Width(Font font, std::string_view text) const;

 private:
  explicit SkinFonts(Display* display) : display_(display) {}

  Display* display_;
  std::array<OwnedFont, 3> fonts_;
};

}  // namespace pindrel::x11
