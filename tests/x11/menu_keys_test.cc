#include "platform/x11/menu/menu_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// After GoogleTest, whose own names the X macros would otherwise replace.
#include <X11/keysym.h>

namespace pindrel::x11 {
namespace {

// The items of `layout`: "-" stands for a separator, any other letter for an item.
std::vector<MenuItem> Items(std::string_view layout) {
  std::vector<MenuItem> items;
  for (const char c : layout) {
    MenuItem item;
    item.text = c == '-' ? "" : std::string(1, c);
    items.push_back(item);
  }
  return items;
}

TEST(MenuKeys, HighlightSkipsSeparatorsAndWrapsRound) {
  struct Case {
    std::string_view layout;
    std::optional<std::size_t> from;
    Direction direction;
    std::optional<std::size_t> to;
  };
  constexpr auto kDown = Direction::Forward;
  constexpr auto kUp = Direction::Backward;
  for (const Case& c : {
           Case{"ab-c", std::nullopt, kDown, 0},
           Case{"ab-c", std::nullopt, kUp, 3},
           Case{"-ab-", std::nullopt, kDown, 1},
           Case{"-ab-", std::nullopt, kUp, 2},
           Case{"ab-c", 1, kDown, 3},
           Case{"ab-c", 3, kUp, 1},
           Case{"ab-c", 3, kDown, 0},
           Case{"-ab-", 2, kDown, 1},
           Case{"-ab-", 1, kUp, 2},
           Case{"a", 0, kDown, 0},
           Case{"a", 0, kUp, 0},
           Case{"--", std::nullopt, kDown, std::nullopt},
           Case{"--", 1, kUp, std::nullopt},
           Case{"", std::nullopt, kDown, std::nullopt},
       }) {
    EXPECT_EQ(NextItem(Items(c.layout), c.from, c.direction), c.to)
        << c.layout << " from " << c.from.value_or(99);
  }
}

TEST(MenuKeys, KeysTheMenuUses) {
  EXPECT_EQ(MenuKeyOf(XK_Down), MenuKey::Down);
  EXPECT_EQ(MenuKeyOf(XK_KP_Up), MenuKey::Up);
  EXPECT_EQ(MenuKeyOf(XK_Left), MenuKey::Left);
  EXPECT_EQ(MenuKeyOf(XK_KP_Right), MenuKey::Right);
  EXPECT_EQ(MenuKeyOf(XK_Return), MenuKey::Choose);
  EXPECT_EQ(MenuKeyOf(XK_KP_Enter), MenuKey::Choose);
  EXPECT_EQ(MenuKeyOf(XK_space), MenuKey::Choose);
  EXPECT_EQ(MenuKeyOf(XK_Escape), MenuKey::Close);
  for (const unsigned long other : {XK_F9, XK_F4, XK_Tab, XK_a, XK_Menu}) {
    EXPECT_EQ(MenuKeyOf(other), std::nullopt) << other;
  }
}

}  // namespace
}  // namespace pindrel::x11
