#include "platform/x11/menu/menu_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pindrel {

static void PrintTo(const Rect& rect, std::ostream* out) {
  *out << '(' << rect.x << ", " << rect.y << ' ' << rect.width << 'x' << rect.height << ')';
}

}  // namespace pindrel

namespace pindrel::x11 {
namespace {

// Every byte of a text 7 pixels wide.
int SevenPerByte(std::string_view text) {
  return static_cast<int>(text.size()) * 7;
}

MenuItem Item(std::string text, std::string hint = {}) {
  MenuItem item;
  item.text = std::move(text);
  item.hint = std::move(hint);
  item.command = 1;
  return item;
}

const std::vector<MenuItem> kItems = {Item("start", "Ctrl+F9"), Item(""), Item("a longer text")};
constexpr Rect kMonitor = {0, 0, 1920, 1080};

// Rows follow one another inside the frame, a separator thinner than an item; the width makes room
// for the widest text and the widest hint, and every length doubles at twice the scale.
TEST(MenuLayout, RowsAndWidthFollowTheTextsAtEachScale) {
  for (const int times : {1, 2}) {
    const Scale scale = Scale::FromDotsPerInch(96 * times);
    const MenuLayout layout = LayOutMenu(kItems, SevenPerByte, 16 * times, scale, 1920);
    const int frame = 3 * times;
    ASSERT_EQ(layout.rows.size(), 3u);
    EXPECT_EQ(layout.rows[0], (Rect{frame, frame, layout.width - 2 * frame, 22 * times}));
    EXPECT_EQ(layout.rows[1].y, frame + 22 * times);
    EXPECT_EQ(layout.rows[1].height, 9 * times);
    EXPECT_EQ(layout.rows[2].y, frame + 31 * times);
    EXPECT_EQ(layout.height, frame + 53 * times + frame);
    const int widestText = SevenPerByte("a longer text");
    const int hint = SevenPerByte("Ctrl+F9");
    EXPECT_EQ(layout.width, 2 * frame + (26 + 28 + 22) * times + widestText + hint);
    EXPECT_EQ(layout.textLeft, frame + 26 * times);
    EXPECT_LE(layout.textLeft + widestText + hint, layout.hintRight);
    EXPECT_LT(layout.hintRight, layout.arrowCentre);
    EXPECT_LT(layout.arrowCentre, layout.width - frame);
  }
}

// A font taller than the classic row makes every row taller; a menu of short texts keeps the
// smallest width; a text wider than the monitor is held to it.
TEST(MenuLayout, TallFontsShortAndOverlongTexts) {
  const MenuLayout tall = LayOutMenu(kItems, SevenPerByte, 30, Scale(), 1920);
  EXPECT_EQ(tall.rows[0].height, 36);
  const MenuLayout narrow = LayOutMenu({{Item("x")}}, SevenPerByte, 16, Scale(), 1920);
  EXPECT_EQ(narrow.width, 120);
  const MenuLayout wide =
      LayOutMenu({{Item(std::string(100'000, 'w'))}}, SevenPerByte, 16, Scale(), 800);
  EXPECT_EQ(wide.width, 800);
}

TEST(MenuLayout, ItemUnderAPoint) {
  const MenuLayout layout = LayOutMenu(kItems, SevenPerByte, 16, Scale(), 1920);
  EXPECT_EQ(ItemAt(layout, {10, 3}), 0u);
  EXPECT_EQ(ItemAt(layout, {10, 24}), 0u);
  EXPECT_EQ(ItemAt(layout, {10, 25}), 1u);
  EXPECT_EQ(ItemAt(layout, {10, 34}), 2u);
  EXPECT_EQ(ItemAt(layout, {1, 10}), std::nullopt);  // the frame
  EXPECT_EQ(ItemAt(layout, {10, layout.height - 1}), std::nullopt);
}

// The menu opens at the point and moves left and up only as far as it must to lie whole on the
// monitor, also on a monitor that does not start at the origin; one larger than the monitor
// starts at the monitor's edge.
TEST(MenuPlace, HeldWholeOnTheMonitor) {
  const Rect right = {1920, -200, 1280, 1024};
  struct Case {
    Point at;
    int width;
    int height;
    Rect monitor;
    Rect place;
  };
  for (const Case& c : {
           Case{{100, 200}, 300, 400, kMonitor, {100, 200, 300, 400}},
           Case{{1700, 200}, 300, 400, kMonitor, {1620, 200, 300, 400}},
           Case{{1919, 1079}, 300, 400, kMonitor, {1620, 680, 300, 400}},
           Case{{1620, 680}, 300, 400, kMonitor, {1620, 680, 300, 400}},
           Case{{3100, 700}, 300, 400, right, {2900, 424, 300, 400}},
           Case{{-50, -10}, 300, 400, kMonitor, {0, 0, 300, 400}},
           Case{{500, 500}, 300, 2000, kMonitor, {500, 0, 300, 2000}},
       }) {
    EXPECT_EQ(PlaceMenu(c.at, c.width, c.height, c.monitor), c.place) << c.at.x << "," << c.at.y;
  }
}

// A submenu opens to the right of its menu, its first row level with its item's; with no room on
// the right it opens to the left, and it is held to the monitor as a menu is; at twice the scale
// the frame it is moved up by doubles too.
TEST(MenuPlace, SubmenuRightElseLeftAtEachScale) {
  for (const int times : {1, 2}) {
    const Scale scale = Scale::FromDotsPerInch(96 * times);
    const MenuLayout submenu = LayOutMenu(kItems, SevenPerByte, 16 * times, scale, 1920);
    const int frame = 3 * times;
    const Rect parent = {1000, 300, 200, 500};
    const Rect row = {1000 + frame, 340, 200 - 2 * frame, 22 * times};
    EXPECT_EQ(PlaceSubmenu(parent, row, submenu, kMonitor),
              (Rect{1200, 340 - frame, submenu.width, submenu.height}));
    const Rect atRightEdge = {1920 - 200, 300, 200, 500};
    EXPECT_EQ(PlaceSubmenu(atRightEdge, {1720 + frame, 340, 194, 22}, submenu, kMonitor).x,
              1720 - submenu.width);
    const Rect low = {1000, 700, 200, 380};
    EXPECT_EQ(PlaceSubmenu(low, {1000 + frame, 1060, 194, 20}, submenu, kMonitor).y,
              1080 - submenu.height);
  }
}

}  // namespace
}  // namespace pindrel::x11
