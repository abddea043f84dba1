// The settings menu as the desktop's own popup menu, built from the program's model: each item's
// text with its key's name after a tab, which Windows puts right-aligned in a column of its own;
// check and radio marks as Windows draws them; separator lines; submenus. An item's identifier is
// its command, which the desktop hands back when the item is chosen.
#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/system/unique_handles.h"
#include "ui/menu.h"

namespace pindrel {

// The popup menu of `menu`'s items, holding its submenus; none when the desktop cannot make it.
UniqueMenu BuildPopupMenu(const Menu& menu);

// An item's text as the menu shows it: each "&" doubled, so that it shows as itself rather than
// underlining the character after it, and a tab made a blank, so that only the hint stands in the
// right-hand column; then a tab and the hint, when there is one.
std::wstring MenuItemText(const MenuItem& item);

}  // namespace pindrel
