// Where a popup menu's items lie inside it, and where the menu and its submenus go on the screen.
// The menu is drawn as a classic desktop menu: a frame, one row per item (a thinner one for a
// separator), a column for the check mark or radio dot, the texts, the key hints right-aligned
// after them, and a column for the submenu arrow. Every length is the 96-dots-per-inch one at the
// window's scale; widths come from a measuring callback, so the rules hold for any font.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/platform_ops.h"
#include "platform/x11/window/text_layout.h"
#include "ui/geometry.h"
#include "ui/scale.h"

namespace pindrel::x11 {

struct MenuLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t frame = 0;        // the border and padding around the rows
  std::vector<Rect> rows;        // one per item, in the menu's own pixels
  std::int32_t markCentre = 0;   // the x of the check mark's and the radio dot's centre
  std::int32_t textLeft = 0;     // where the items' texts start
  std::int32_t hintRight = 0;    // where the hints end
  std::int32_t arrowCentre = 0;  // the x of the submenu arrow's centre
};

// The rows of `items` at `scale`, each as high as a line of the font `fontHeight` pixels high
// needs and at least the classic row height; the menu as wide as its widest text and hint need,
// but no wider than `widest` (a monitor's width): longer texts are cut at their row's end.
MenuLayout LayOutMenu(std::span<const MenuItem> items, const TextWidth& measure,
                      std::int32_t fontHeight, Scale scale, std::int32_t widest);

// The item whose row holds `inMenu` (a point in the menu's own pixels), separators included.
std::optional<std::size_t> ItemAt(const MenuLayout& layout, Point inMenu);

// The menu `width` by `height` with its top-left corner at `at`, moved left and up as far as it
// must go to lie whole on `monitor`; a menu larger than the monitor starts at its left or top edge.
Rect PlaceMenu(Point at, std::int32_t width, std::int32_t height, Rect monitor);

// A submenu of the item whose row lies at `row` (screen coordinates) in the menu at `parent`: to
// the right of the parent menu, its first row level with the item's, or to the left of it when
// there is no room on the right; then held to `monitor` as PlaceMenu holds a menu.
Rect PlaceSubmenu(Rect parent, Rect row, const MenuLayout& submenu, Rect monitor);

}  // namespace pindrel::x11
