#include "platform/x11/input/pointer_buttons.h"

#include <gtest/gtest.h>

#include <vector>

namespace pindrel::x11 {
namespace {

// Pointer maps as `xmodmap -e "pointer = ..."` sets them.
TEST(PointerButtons, TheButtonProgramsSeeAsTheOneMeant) {
  const std::vector<std::uint8_t> usual = {1, 2, 3, 4, 5, 6, 7};
  const std::vector<std::uint8_t> swapped = {3, 2, 1, 4, 5, 6, 7};
  const std::vector<std::uint8_t> middleOnTheLeft = {2, 1, 3};
  const std::vector<std::uint8_t> primaryTwice = {1, 2, 1};
  const std::vector<std::uint8_t> noSecondary = {1, 2, 0};
  const std::vector<std::uint8_t> none;
  struct Case {
    const char* map;
    const std::vector<std::uint8_t>& buttons;
    MouseButton button;
    unsigned physical;
  };
  for (const Case& c : {
           Case{"usual", usual, MouseButton::Primary, 1},
           Case{"usual", usual, MouseButton::Secondary, 3},
           Case{"usual", usual, MouseButton::Middle, 2},
           Case{"swapped", swapped, MouseButton::Primary, 3},
           Case{"swapped", swapped, MouseButton::Secondary, 1},
           Case{"swapped", swapped, MouseButton::Middle, 2},
           Case{"middle on the left", middleOnTheLeft, MouseButton::Middle, 1},
           Case{"middle on the left", middleOnTheLeft, MouseButton::Primary, 2},
           Case{"primary twice: the first", primaryTwice, MouseButton::Primary, 1},
           Case{"no button seen as 3", noSecondary, MouseButton::Secondary, 3},
           Case{"no map at all", none, MouseButton::Secondary, 3},
       }) {
    EXPECT_EQ(PhysicalButtonOf(c.button, c.buttons), c.physical)
        << c.map << " " << static_cast<int>(c.button);
  }
}

}  // namespace
}  // namespace pindrel::x11
