#include "platform/win32/window/popup_menu.h"

#include <string_view>
#include <vector>

#include "platform/win32/system/text_conversion.h"

namespace pindrel {

namespace {

void AppendShown(std::wstring& shown, std::string_view text) {
  for (const wchar_t character : WideFromUtf8(text)) {
    if (character == L'&') {
      shown += L"&&";
    } else {
      shown += character == L'\t' ? L' ' : character;
    }
  }
}

UniqueMenu BuildItems(const std::vector<MenuItem>& items);

bool InsertItem(HMENU menu, UINT position, const MenuItem& item) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  if (item.IsSeparator()) {
    info.fMask = MIIM_FTYPE;
    info.fType = MFT_SEPARATOR;
    return InsertMenuItemW(menu, position, TRUE, &info) != 0;
  }
  UniqueMenu submenu;
  if (!item.submenu.empty()) {
    submenu = BuildItems(item.submenu);
    if (!submenu) {
      return false;
    }
  }
  std::wstring text = MenuItemText(item);
  info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE | (submenu ? MIIM_SUBMENU : 0);
  info.fType = MFT_STRING | (item.mark == MenuMark::Radio ? MFT_RADIOCHECK : 0);
  info.fState = item.marked && item.mark != MenuMark::Plain ? MFS_CHECKED : MFS_UNCHECKED;
  info.wID = static_cast<UINT>(item.command);
  info.hSubMenu = submenu.Get();
  info.dwTypeData = text.data();
  if (InsertMenuItemW(menu, position, TRUE, &info) == 0) {
    return false;
  }
  // The menu holds the submenu now, and frees it with itself.
  submenu.Release();
  return true;
}

UniqueMenu BuildItems(const std::vector<MenuItem>& items) {
  UniqueMenu menu(CreatePopupMenu());
  if (!menu) {
    return menu;
  }
  UINT position = 0;
  for (const MenuItem& item : items) {
    if (!InsertItem(menu.Get(), position++, item)) {
      return UniqueMenu();
    }
  }
  return menu;
}

}  // namespace

UniqueMenu BuildPopupMenu(const Menu& menu) {
  return BuildItems(menu.items);
}

std::wstring MenuItemText(const MenuItem& item) {
  std::wstring shown;
  AppendShown(shown, item.text);
  if (!item.hint.empty()) {
    shown += L'\t';
    AppendShown(shown, item.hint);
  }
  return shown;
}

}  // namespace pindrel
