// A popup menu as the program describes it to the desktop: items with their texts, marks and
// submenus. Each desktop draws it its own way; the item the user chooses comes back by its command.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pindrel {

enum class MenuMark : std::uint8_t {
  Plain,
  Check,  // an option that is on or off
  Radio,  // one of a group of values, the neighbouring radio items
};

struct MenuItem {
  std::string text;          // UTF-8; empty for a separator line
  std::string hint;          // shown right-aligned after the text (a key's name); may be empty
  std::int32_t command = 0;  // reported when chosen; 0 for a submenu or a separator
  MenuMark mark = MenuMark::Plain;
  bool marked = false;            // the check shown, or the chosen value of a radio group
  std::vector<MenuItem> submenu;  // not empty: the item opens this submenu

  bool IsSeparator() const { return text.empty(); }
};

struct Menu {
  std::vector<MenuItem> items;
};

}  // namespace pindrel
