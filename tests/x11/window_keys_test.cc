#include "platform/x11/input/window_keys.h"

#include <gtest/gtest.h>

#include <map>

// After GoogleTest, whose own names the X macros would otherwise replace.
#include <X11/X.h>
#include <X11/keysym.h>

namespace pindrel::x11 {
namespace {

constexpr WindowHandle kWindow = {7};
constexpr std::uint8_t kEscapeKey = 9;
constexpr std::uint8_t kQKey = 24;
constexpr std::uint8_t kF9Key = 75;
constexpr std::uint8_t kOtherKey = 200;

// A keyboard with a few keys at the keycodes of a usual PC keymap, Super on Mod4.
class WindowKeysTest : public ::testing::Test {
 protected:
  KeyboardLayout Layout() {
    return {[this](unsigned long keysym) {
              const auto found = keycodes_.find(keysym);
              return found == keycodes_.end() ? std::uint8_t{0} : found->second;
            },
            superMask_, Mod2Mask};
  }

  bool Add(std::int32_t identifier, unsigned long keysym, std::uint32_t modifiers) {
    return keys_.Add({kWindow, identifier, keysym, modifiers}, Layout());
  }

  // A press and its release, as a user types the key once; the identifier it fires, 0 for a
  // press the key takes without firing, -1 for one left to the edit boxes.
  int Type(std::uint8_t keycode, unsigned state) {
    const WindowKeyPress press = keys_.OnKeyPress(keycode, state, ++time_);
    keys_.OnKeyRelease(keycode, ++time_);
    return Outcome(press);
  }

  static int Outcome(const WindowKeyPress& press) {
    if (!press.taken) {
      EXPECT_FALSE(press.fired);
      return -1;
    }
    if (!press.fired) {
      return 0;
    }
    EXPECT_EQ(press.fired->owner, kWindow);
    return press.fired->identifier;
  }

  std::map<unsigned long, std::uint8_t> keycodes_ = {
      {XK_Escape, kEscapeKey}, {XK_q, kQKey}, {XK_F9, kF9Key}};
  unsigned superMask_ = Mod4Mask;
  WindowKeys keys_;
  unsigned long time_ = 1000;
};

TEST_F(WindowKeysTest, ExactlyTheKeysModifiersWhateverTheLocks) {
  ASSERT_TRUE(Add(1, XK_F9, kModControl));
  ASSERT_TRUE(Add(2, XK_Escape, 0));
  ASSERT_TRUE(Add(3, XK_q, kModWin | kModShift));
  struct Case {
    const char* press;
    std::uint8_t keycode;
    unsigned state;
    int outcome;
  };
  for (const Case& c : {
           Case{"Ctrl+F9", kF9Key, ControlMask, 1},
           Case{"Ctrl+F9 with CapsLock", kF9Key, ControlMask | LockMask, 1},
           Case{"Ctrl+F9 with NumLock", kF9Key, ControlMask | Mod2Mask, 1},
           Case{"Ctrl+AltGr+F9", kF9Key, ControlMask | Mod5Mask, -1},
           Case{"F9", kF9Key, 0, -1},
           Case{"Ctrl+Shift+F9", kF9Key, ControlMask | ShiftMask, -1},
           Case{"Ctrl+Alt+F9", kF9Key, ControlMask | Mod1Mask, -1},
           Case{"Ctrl+Super+F9", kF9Key, ControlMask | Mod4Mask, -1},
           Case{"Esc", kEscapeKey, 0, 2},
           Case{"Esc with both locks", kEscapeKey, LockMask | Mod2Mask, 2},
           Case{"Shift+Esc", kEscapeKey, ShiftMask, -1},
           Case{"Super+Shift+Q", kQKey, Mod4Mask | ShiftMask, 3},
           Case{"Shift+Q", kQKey, ShiftMask, -1},
           Case{"a key never bound", kOtherKey, ControlMask, -1},
       }) {
    EXPECT_EQ(Type(c.keycode, c.state), c.outcome) << c.press;
  }
}

// Held down, the key repeats: with detectable auto-repeat as presses alone, without it as a
// release and a press of the same moment. The repeats are the key's, so no edit box types them,
// but only the first press fires.
TEST_F(WindowKeysTest, AHeldKeyFiresOnce) {
  ASSERT_TRUE(Add(1, XK_F9, kModControl));
  EXPECT_EQ(Outcome(keys_.OnKeyPress(kF9Key, ControlMask, 1000)), 1);
  EXPECT_EQ(Outcome(keys_.OnKeyPress(kF9Key, ControlMask, 1500)), 0);
  EXPECT_EQ(Outcome(keys_.OnKeyPress(kF9Key, ControlMask, 1533)), 0);
  keys_.OnKeyRelease(kF9Key, 1566);
  EXPECT_EQ(Outcome(keys_.OnKeyPress(kF9Key, ControlMask, 1566)), 0);
  keys_.OnKeyRelease(kF9Key, 1600);
  EXPECT_EQ(Outcome(keys_.OnKeyPress(kF9Key, ControlMask, 1700)), 1);
}

TEST_F(WindowKeysTest, RefusedWhenTheKeyboardLacksTheKeyOrThePressIsTaken) {
  EXPECT_FALSE(Add(1, XK_F13, 0)) << "no key has F13";
  EXPECT_TRUE(Add(2, XK_F9, kModControl));
  EXPECT_FALSE(Add(3, XK_F9, kModControl)) << "Ctrl+F9 is bound already";
  EXPECT_TRUE(Add(4, XK_F9, kModControl | kModShift));
  EXPECT_EQ(Type(kF9Key, ControlMask | ShiftMask), 4);
}

TEST_F(WindowKeysTest, ARemovedKeyIsLeftToTheEditBoxes) {
  ASSERT_TRUE(Add(1, XK_Escape, 0));
  EXPECT_FALSE(keys_.Remove(kWindow, 2));
  EXPECT_FALSE(keys_.Remove({8}, 1)) << "another window's identifier";
  EXPECT_TRUE(keys_.Remove(kWindow, 1));
  EXPECT_EQ(Type(kEscapeKey, 0), -1);
  EXPECT_TRUE(Add(1, XK_Escape, 0)) << "its press is free again";
}

// A new keymap moves F9 to another keycode and Super to Mod3; a key whose keysym went away comes
// back with a later change.
TEST_F(WindowKeysTest, KeysFollowTheKeyboardWhenItChanges) {
  ASSERT_TRUE(Add(1, XK_F9, 0));
  ASSERT_TRUE(Add(2, XK_q, kModWin));
  keycodes_[XK_F9] = kOtherKey;
  keycodes_.erase(XK_q);
  superMask_ = Mod3Mask;
  keys_.Remap(Layout());
  EXPECT_EQ(Type(kF9Key, 0), -1) << "F9's old keycode";
  EXPECT_EQ(Type(kOtherKey, 0), 1);
  EXPECT_EQ(Type(kQKey, Mod3Mask), -1) << "Q is gone from the keyboard";
  keycodes_[XK_q] = kQKey;
  keys_.Remap(Layout());
  EXPECT_EQ(Type(kQKey, Mod4Mask), -1) << "Mod4 is no Super any more";
  EXPECT_EQ(Type(kQKey, Mod3Mask), 2);
}

}  // namespace
}  // namespace pindrel::x11
