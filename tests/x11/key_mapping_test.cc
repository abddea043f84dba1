#include "platform/x11/input/key_mapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "options/key_chord.h"

// After GoogleTest, whose own names the X macros would otherwise replace.
#include <X11/X.h>
#include <X11/keysym.h>

#include "platform/platform_ops.h"

namespace pindrel::x11 {
namespace {

TEST(KeyMapping, ProgramKeysAndNeighbours) {
  struct Case {
    std::uint32_t key;
    std::optional<unsigned long> keysym;
  };
  for (const Case& c :
       {Case{vk::kF4, XK_F4}, Case{vk::kF7, XK_F7}, Case{vk::kF8, XK_F8}, Case{vk::kF9, XK_F9},
        Case{vk::kEscape, XK_Escape}, Case{0x70, XK_F1}, Case{0x87, XK_F24}, Case{'A', XK_a},
        Case{'Z', XK_z}, Case{'0', XK_0}, Case{0x88, std::nullopt}, Case{0, std::nullopt}}) {
    EXPECT_EQ(KeysymOfVirtualKey(c.key), c.keysym) << c.key;
  }
}

TEST(KeyMapping, ModifierFlagsBecomeXMasks) {
  EXPECT_EQ(ModifierMaskOf(0), 0U);
  EXPECT_EQ(ModifierMaskOf(kModAlt), static_cast<unsigned>(Mod1Mask));
  EXPECT_EQ(ModifierMaskOf(kModControl | kModShift),
            static_cast<unsigned>(ControlMask | ShiftMask));
  EXPECT_EQ(ModifierMaskOf(kModAlt | kModControl | kModShift | 8),
            static_cast<unsigned>(Mod1Mask | ControlMask | ShiftMask));
}

// Every key a user can name in a key chord, as the name reads it.
TEST(KeyMapping, EveryNamedKeyHasItsKeysym) {
  struct Case {
    const char* name;
    unsigned long keysym;
  };
  for (const Case& c : {
           Case{"A", XK_a},
           Case{"q", XK_q},
           Case{"Z", XK_z},
           Case{"0", XK_0},
           Case{"9", XK_9},
           Case{"F1", XK_F1},
           Case{"F13", XK_F13},
           Case{"F24", XK_F24},
           Case{"NumPad0", XK_KP_0},
           Case{"NumPad5", XK_KP_5},
           Case{"NumPad9", XK_KP_9},
           Case{"Esc", XK_Escape},
           Case{"Tab", XK_Tab},
           Case{"Enter", XK_Return},
           Case{"Space", XK_space},
           Case{"Backspace", XK_BackSpace},
           Case{"Pause", XK_Pause},
           Case{"PageUp", XK_Page_Up},
           Case{"PageDown", XK_Page_Down},
           Case{"End", XK_End},
           Case{"Home", XK_Home},
           Case{"Left", XK_Left},
           Case{"Up", XK_Up},
           Case{"Right", XK_Right},
           Case{"Down", XK_Down},
           Case{"PrintScreen", XK_Print},
           Case{"Insert", XK_Insert},
           Case{"Delete", XK_Delete},
           Case{"ScrollLock", XK_Scroll_Lock},
           Case{"Multiply", XK_KP_Multiply},
           Case{"Add", XK_KP_Add},
           Case{"Subtract", XK_KP_Subtract},
           Case{"Decimal", XK_KP_Decimal},
           Case{"Divide", XK_KP_Divide},
       }) {
    const std::optional<KeyChord> chord = ParseKeyChord(c.name);
    ASSERT_TRUE(chord) << c.name;
    EXPECT_EQ(KeysymOfVirtualKey(chord->key), c.keysym) << c.name;
  }
}

// Any key the chords can name, now or after a name is added, reaches the desktop.
TEST(KeyMapping, EveryKeyAChordCanNameHasAKeysym) {
  std::vector<std::string> unmapped;
  for (std::uint32_t key = 1; key < 256; ++key) {
    const std::string name = KeyChordName({0, key});
    if (ParseKeyChord(name) == KeyChord{0, key} && !KeysymOfVirtualKey(key)) {
      unmapped.push_back(name);
    }
  }
  EXPECT_EQ(unmapped, std::vector<std::string>{});
}

// A key taken from the keyboard gets back the code it was grabbed by; capital letters and the
// keypad's keys without NumLock are the keys Windows names them by; others have no code.
TEST(KeyMapping, KeysymsGiveBackTheirVirtualKeys) {
  for (std::uint32_t key = 1; key < 256; ++key) {
    if (const std::optional<unsigned long> keysym = KeysymOfVirtualKey(key)) {
      EXPECT_EQ(VirtualKeyOfKeysym(*keysym), key) << KeyChordName({0, key});
    }
  }
  struct Case {
    unsigned long keysym;
    std::uint32_t key;
  };
  for (const Case& c : {
           Case{XK_Q, 0x51},
           Case{XK_KP_Home, 0x24},
           Case{XK_KP_Enter, 0x0D},
           Case{XK_KP_7, 0x67},
           Case{XK_F24, 0x87},
           Case{XK_Shift_L, 0},
           Case{XK_Menu, 0},
           Case{XK_Cyrillic_a, 0},
           Case{NoSymbol, 0},
       }) {
    EXPECT_EQ(VirtualKeyOfKeysym(c.keysym), c.key) << std::hex << c.keysym;
  }
}

// The modifiers of a key event are the flags that grab the same chord again, Super wherever the
// keymap put it; the locks and the pointer's buttons are no flags.
TEST(KeyMapping, EventModifiersBecomeFlags) {
  for (const unsigned superMask : {Mod4Mask, Mod3Mask}) {
    for (unsigned chord = 0; chord < 16; ++chord) {
      const unsigned state = ((chord & 1) ? ShiftMask : 0) | ((chord & 2) ? ControlMask : 0) |
                             ((chord & 4) ? Mod1Mask : 0) | ((chord & 8) ? superMask : 0);
      const std::uint32_t flags =
          ModifierFlagsOf(state | LockMask | Mod2Mask | Button1Mask, superMask);
      EXPECT_EQ(ModifierMaskOf(flags, superMask), state) << chord << " " << superMask;
    }
  }
}

// Win is the modifier the keyboard's Super keys set, wherever the keymap put them; the Alt, Ctrl
// and Shift flags stay as they are.
TEST(KeyMapping, WinBecomesTheSuperModifier) {
  struct Case {
    std::uint32_t flags;
    unsigned superMask;
    unsigned mask;
  };
  for (const Case& c : {
           Case{kModWin, Mod4Mask, Mod4Mask},
           Case{kModWin, Mod3Mask, Mod3Mask},
           Case{kModControl | kModWin, Mod4Mask, ControlMask | Mod4Mask},
           Case{kModAlt | kModShift, Mod3Mask, Mod1Mask | ShiftMask},
           Case{0, Mod4Mask, 0},
       }) {
    EXPECT_EQ(ModifierMaskOf(c.flags, c.superMask), c.mask) << c.flags << " " << c.superMask;
  }
}

// A key press's modifiers, the locks left out: NumLock wherever the keyboard has it, the
// pointer's buttons and the keyboard group (bits above the eight modifiers) ignored.
TEST(KeyMapping, PressModifiersLeaveTheLocksOut) {
  struct Case {
    unsigned state;
    unsigned numLockMask;
    unsigned modifiers;
  };
  for (const Case& c : {
           Case{ControlMask | LockMask | Mod2Mask, Mod2Mask, ControlMask},
           Case{ControlMask | Mod2Mask, Mod3Mask, ControlMask | Mod2Mask},
           Case{Mod3Mask | Mod4Mask, Mod3Mask, Mod4Mask},
           Case{ShiftMask | Mod5Mask, 0, ShiftMask | Mod5Mask},
           Case{Mod1Mask | Button1Mask | (1U << 13), Mod2Mask, Mod1Mask},
       }) {
    EXPECT_EQ(PressModifiers(c.state, c.numLockMask), c.modifiers) << c.state;
  }
}

// The modifier map as `xmodmap -pm` shows it: eight rows (shift, lock, control, mod1 .. mod5) of
// four keycodes, 0 for an empty place.
TEST(KeyMapping, ModifierSetByAKeyIsFoundInTheModifierMap) {
  // clang-format off
  const std::vector<std::uint8_t> usual = {
      50, 62, 0, 0,       // shift: Shift_L, Shift_R
      66, 0, 0, 0,        // lock: Caps_Lock
      37, 105, 0, 0,      // control
      64, 108, 205, 0,    // mod1: Alt_L, Alt_R, Meta_L
      77, 0, 0, 0,        // mod2: Num_Lock
      0, 0, 0, 0,         // mod3
      133, 134, 206, 207, // mod4: Super_L, Super_R, Super_L, Hyper_L
      92, 203, 0, 0,      // mod5
  };
  // Num_Lock moved to mod3 and Super to mod5 by `xmodmap`.
  const std::vector<std::uint8_t> moved = {
      50, 62, 0, 0,  66, 0, 0, 0,  37, 105, 0, 0,  64, 108, 0, 0,
      0, 0, 0, 0,    77, 0, 0, 0,  0, 0, 0, 0,     134, 0, 0, 0,
  };
  // clang-format on
  struct Case {
    const char* what;
    const std::vector<std::uint8_t>& map;
    std::vector<std::uint8_t> keycodes;
    unsigned mask;
  };
  for (const Case& c : {
           Case{"NumLock", usual, {77}, Mod2Mask},
           Case{"Super on either of its keycodes", usual, {206}, Mod4Mask},
           Case{"Super_L or Super_R", usual, {133, 134}, Mod4Mask},
           Case{"NumLock moved", moved, {77}, Mod3Mask},
           Case{"Super_R alone on mod5", moved, {133, 134}, Mod5Mask},
           Case{"a key on no modifier", usual, {10}, 0},
           Case{"a key the keyboard lacks is no empty place", usual, {0}, 0},
           Case{"no keys", usual, {}, 0},
       }) {
    EXPECT_EQ(ModifierSetBy(c.map, 4, c.keycodes), c.mask) << c.what;
  }
}

TEST(KeyMapping, EveryLockCombination) {
  const std::array<unsigned, 4> variants = LockVariants(ControlMask, Mod2Mask);
  const std::array<unsigned, 4> expected = {ControlMask, ControlMask | LockMask,
                                            ControlMask | Mod2Mask,
                                            ControlMask | LockMask | Mod2Mask};
  EXPECT_EQ(variants, expected);
}

}  // namespace
}  // namespace pindrel::x11
