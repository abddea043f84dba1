// What a key does inside an edit box, apart from X events: the key arrives as its keysym, the
// Shift and Ctrl state and the text it types, and the result says what changed and what the
// clipboard has to do.
#pragma once

#include <optional>
#include <string>

#include "platform/x11/edit/line_edit.h"

namespace pindrel::x11 {

struct KeyInput {
  unsigned long keysym = 0;
  bool shift = false;
  bool control = false;
  std::string typed;  // UTF-8, empty when the key types nothing
};

struct KeyOutcome {
  bool textChanged = false;
  bool caretMoved = false;            // caret or selection, so the box repaints
  std::optional<std::string> copied;  // text to put on the clipboard
  bool pasteWanted = false;           // insert the clipboard's text when it arrives
};

KeyOutcome ApplyKey(LineEdit& edit, const KeyInput& key);

// The UTF-8 text a keysym types when the input method gave none: Latin-1 keysyms and the
// keysyms that carry a Unicode code point; empty for any other keysym.
std::string TextOfKeysym(unsigned long keysym);

}  // namespace pindrel::x11
