// Draws one level of a popup menu into a back buffer of its size and copies it to the menu's
// window: the white face in the skin's blue frame, each item's text in the window's font, its key
// hint right-aligned, a check mark or a radio dot before a marked item, an arrow after an item
// with a submenu, a grey line for a separator, and the highlighted item in the skin's blue.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <optional>
#include <span>

#include "platform/platform_ops.h"
#include "platform/x11/menu/menu_layout.h"
#include "platform/x11/session/x_resources.h"
#include "platform/x11/window/skin_fonts.h"
#include "platform/x11/window/text_target.h"
#include "ui/geometry.h"
#include "ui/scale.h"
#include "ui/skin.h"

namespace pindrel::x11 {

// The font of a menu's texts, one of the window's.
inline constexpr Font kMenuFont = Font::YaHei12;

// What every level of a menu is drawn with: the window's fonts, visual and scale.
struct MenuLook {
  Display* display;
  Visual* visual;
  Colormap colormap;
  int depth;
  const SkinFonts* fonts;
  Scale scale;
};

class MenuPainter {
 public:
  MenuPainter(const MenuLook& look, Window window, const MenuLayout& layout);

  // Draws every item, `highlighted` in the highlight's colours, and shows the result.
  void Draw(std::span<const MenuItem> items, std::optional<std::size_t> highlighted);
  // Copies the drawn menu to the window again (after an Expose).
  void Present();

 private:
  void DrawItem(const MenuItem& item, Rect row, bool highlighted);
  void DrawCheck(Rect row, Rgb colour);
  void DrawDot(Rect row, Rgb colour);
  void DrawArrow(Rect row, Rgb colour);
  void FillRect(Rect place, Rgb colour);
  void DrawText(Rgb colour, std::int32_t x, Rect row, std::string_view text);
  unsigned long PixelOf(Rgb colour) const;

  MenuLook look_;
  Window window_;
  const MenuLayout& layout_;
  OwnedPixmap backBuffer_;
  OwnedGc gc_;
  TextTarget text_;
};

}  // namespace pindrel::x11
