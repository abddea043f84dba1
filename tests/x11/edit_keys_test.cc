#include "platform/x11/edit/edit_keys.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>

namespace pindrel::x11 {
namespace {

KeyInput Typed(std::string text) {
  KeyInput key;
  key.keysym = XK_a;
  key.typed = std::move(text);
  return key;
}

KeyInput WithControl(unsigned long keysym) {
  KeyInput key;
  key.keysym = keysym;
  key.control = true;
  key.typed = std::string(1, '\x01');
  return key;
}

TEST(EditKeys, TypingEditingAndShiftSelection) {
  LineEdit edit;
  edit.SetText("2600");
  EXPECT_TRUE(ApplyKey(edit, Typed("中")).textChanged);
  KeyInput home;
  home.keysym = XK_Home;
  home.shift = true;
  const KeyOutcome selected = ApplyKey(edit, home);
  EXPECT_TRUE(selected.caretMoved);
  EXPECT_FALSE(selected.textChanged);
  EXPECT_EQ(edit.SelectedText(), "2600中");
  KeyInput backspace;
  backspace.keysym = XK_BackSpace;
  backspace.typed = "\b";
  EXPECT_TRUE(ApplyKey(edit, backspace).textChanged);
  EXPECT_EQ(edit.Text(), "");
}

// Return and KP_Enter arrive typing a carriage return, Escape its own control character; none of
// them may empty a selected box.
TEST(EditKeys, EnterAndControlCharactersKeepASelectedText) {
  for (const unsigned long keysym : {XK_Return, XK_KP_Enter, XK_Escape, XK_Linefeed}) {
    LineEdit edit;
    edit.SetText("2600");
    ApplyKey(edit, WithControl(XK_a));
    KeyInput key;
    key.keysym = keysym;
    key.typed = std::string(1, keysym == XK_Escape ? '\x1b' : '\r');
    const KeyOutcome outcome = ApplyKey(edit, key);
    EXPECT_FALSE(outcome.textChanged) << keysym;
    EXPECT_EQ(edit.Text(), "2600") << keysym;
    EXPECT_EQ(edit.SelectedText(), "2600") << keysym;
  }
}

TEST(EditKeys, ClipboardKeys) {
  LineEdit edit;
  edit.SetText("3900");
  EXPECT_FALSE(ApplyKey(edit, WithControl(XK_c)).copied);
  EXPECT_TRUE(ApplyKey(edit, WithControl(XK_a)).caretMoved);
  EXPECT_EQ(ApplyKey(edit, WithControl(XK_c)).copied, "3900");
  EXPECT_EQ(edit.Text(), "3900");

  const KeyOutcome cut = ApplyKey(edit, WithControl(XK_x));
  EXPECT_EQ(cut.copied, "3900");
  EXPECT_TRUE(cut.textChanged);
  EXPECT_EQ(edit.Text(), "");

  const KeyOutcome paste = ApplyKey(edit, WithControl(XK_v));
  EXPECT_TRUE(paste.pasteWanted);
  EXPECT_FALSE(paste.textChanged);
  // Other Ctrl combinations type nothing.
  EXPECT_FALSE(ApplyKey(edit, WithControl(XK_q)).textChanged);
  EXPECT_EQ(edit.Text(), "");
}

TEST(EditKeys, TextOfKeysym) {
  struct Case {
    unsigned long keysym;
    std::string text;
  };
  for (const Case& c :
       {Case{XK_5, "5"}, Case{XK_A, "A"}, Case{XK_eacute, "é"}, Case{0x1004E2D, "中"},
        Case{0x101F600, "😀"}, Case{XK_F7, ""}, Case{XK_BackSpace, ""}, Case{0x1000007, ""}}) {
    EXPECT_EQ(TextOfKeysym(c.keysym), c.text) << c.keysym;
  }
}

}  // namespace
}  // namespace pindrel::x11
