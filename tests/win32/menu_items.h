// Short ways to write the items of a settings menu in a test.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/menu.h"

namespace pindrel {

inline MenuItem Item(std::string text, std::string hint, std::int32_t command,
                     MenuMark mark = MenuMark::Plain, bool marked = false) {
  MenuItem item;
  item.text = std::move(text);
  item.hint = std::move(hint);
  item.command = command;
  item.mark = mark;
  item.marked = marked;
  return item;
}

inline MenuItem Submenu(std::string text, std::vector<MenuItem> items) {
  MenuItem item;
  item.text = std::move(text);
  item.submenu = std::move(items);
  return item;
}

inline MenuItem Separator() {
  return MenuItem();
}

}  // namespace pindrel
