// The settings menu as the desktop holds it once built from the program's model, read back with
// GetMenuItemInfoW: each item's shown text with its hint after a tab, its check or radio mark,
// its command and its submenu, and separators, at every level.
#include "platform/win32/window/popup_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_items.h"

namespace pindrel {
namespace {

struct HeldItem {
  std::wstring text;
  UINT type;
  UINT state;
  UINT command;
  std::vector<HeldItem> submenu;
  friend bool operator==(const HeldItem&, const HeldItem&) = default;
};

std::vector<HeldItem> ItemsOf(HMENU menu) {
  std::vector<HeldItem> items;
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    std::wstring text(info.cch + 1, L'\0');
    info.dwTypeData = text.data();
    info.cch = static_cast<UINT>(text.size());
    GetMenuItemInfoW(menu, position, TRUE, &info);
    text.resize(info.cch);
    items.push_back({text, info.fType, info.fState, info.wID,
                     info.hSubMenu != nullptr ? ItemsOf(info.hSubMenu) : std::vector<HeldItem>{}});
  }
  return items;
}

constexpr UINT kText = MFT_STRING;
constexpr UINT kRadio = MFT_RADIOCHECK;
constexpr UINT kLine = MFT_SEPARATOR;
constexpr UINT kOff = MFS_UNCHECKED;
constexpr UINT kOn = MFS_CHECKED;

TEST(PopupMenuTest, EveryItemKeepsItsTextHintMarkCommandAndSubmenu) {
  const Menu menu = {{
      Submenu("快捷键", {Item("取左上角", "F7", 101), Item("启动", "Ctrl+F9", 103), Separator(),
                         Item("恢复默认", "", 109)}),
      Item("退出键只在本窗口有效", "", 110, MenuMark::Check, true),
      Item("启动键再按停止", "", 111, MenuMark::Check),
      Separator(),
      Submenu("按住时长", {Item("立即松开", "", 130, MenuMark::Radio),
                           Item("30–70 毫秒", "", 134, MenuMark::Radio, true)}),
      Item("打开设置文件", "", 150, MenuMark::Plain, true),
  }};
  const UniqueMenu built = BuildPopupMenu(menu);
  ASSERT_TRUE(built);
  const std::vector<HeldItem> want = {
      {L"快捷键",
       kText,
       kOff,
       0,
       {{L"取左上角\tF7", kText, kOff, 101, {}},
        {L"启动\tCtrl+F9", kText, kOff, 103, {}},
        {L"", kLine, kOff, 0, {}},
        {L"恢复默认", kText, kOff, 109, {}}}},
      {L"退出键只在本窗口有效", kText, kOn, 110, {}},
      {L"启动键再按停止", kText, kOff, 111, {}},
      {L"", kLine, kOff, 0, {}},
      {L"按住时长",
       kText,
       kOff,
       0,
       {{L"立即松开", kRadio, kOff, 130, {}}, {L"30–70 毫秒", kRadio, kOn, 134, {}}}},
      // A mark asked for an item that has none shows none.
      {L"打开设置文件", kText, kOff, 150, {}},
  };
  EXPECT_EQ(ItemsOf(built.Get()), want);
}

TEST(PopupMenuTest, TextsShowAsTheyAreWrittenWithTheHintInItsOwnColumn) {
  struct TextCase {
    MenuItem item;
    std::wstring shown;
  };
  const std::vector<TextCase> cases = {
      {Item("启动", "Ctrl+F9", 1), L"启动\tCtrl+F9"},
      {Item("退出", "", 1), L"退出"},
      {Item("R&D", "Shift+&", 1), L"R&&D\tShift+&&"},
      {Item("a\tb", "F\t7", 1), L"a b\tF 7"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(MenuItemText(c.item), c.shown) << c.item.text;
  }
}

// Any text of any length makes a menu: a very long one, and bytes that are no UTF-8.
TEST(PopupMenuTest, LongAndBrokenTextsStillMakeAMenu) {
  const Menu menu = {{Item(std::string(100000, 'x'), std::string(5000, 'y'), 1),
                      Item(std::string("\xFF\xFE\x80", 3), "", 2)}};
  const UniqueMenu built = BuildPopupMenu(menu);
  ASSERT_TRUE(built);
  const std::vector<HeldItem> items = ItemsOf(built.Get());
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[0].text.size(), 100000U + 1 + 5000);
  EXPECT_EQ(items[1].command, 2U);
}

}  // namespace
}  // namespace pindrel
