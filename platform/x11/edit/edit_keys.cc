#include "platform/x11/edit/edit_keys.h"

#include <X11/keysym.h>

namespace pindrel::x11 {

namespace {

constexpr unsigned long kUnicodeKeysymBase = 0x01000000;
constexpr unsigned long kLastUnicodeKeysym = 0x0110FFFF;

std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

KeyOutcome Moved() {
  KeyOutcome outcome;
  outcome.caretMoved = true;
  return outcome;
}

KeyOutcome Edited() {
  KeyOutcome outcome = Moved();
  outcome.textChanged = true;
  return outcome;
}

KeyOutcome Copied(std::string_view text) {
  KeyOutcome outcome;
  outcome.copied = std::string(text);
  return outcome;
}

std::optional<KeyOutcome> ApplyControlKey(LineEdit& edit, unsigned long keysym) {
  switch (keysym) {
    case XK_a:
    case XK_A:
      edit.SelectAll();
      return Moved();
    case XK_c:
    case XK_C:
      return edit.HasSelection() ? Copied(edit.SelectedText()) : KeyOutcome{};
    case XK_x:
    case XK_X: {
      if (!edit.HasSelection()) {
        return KeyOutcome{};
      }
      KeyOutcome outcome = Edited();
      outcome.copied = edit.Cut();
      return outcome;
    }
    case XK_v:
    case XK_V: {
      KeyOutcome outcome;
      outcome.pasteWanted = true;
      return outcome;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

KeyOutcome ApplyKey(LineEdit& edit, const KeyInput& key) {
  const CaretMotion motion = key.shift ? CaretMotion::Extend : CaretMotion::Move;
  if (key.control) {
    if (const std::optional<KeyOutcome> outcome = ApplyControlKey(edit, key.keysym)) {
      return *outcome;
    }
  }
  switch (key.keysym) {
    case XK_Left:
    case XK_KP_Left:
      edit.Left(motion);
      return Moved();
    case XK_Right:
    case XK_KP_Right:
      edit.Right(motion);
      return Moved();
    case XK_Home:
    case XK_KP_Home:
      edit.Home(motion);
      return Moved();
    case XK_End:
    case XK_KP_End:
      edit.End(motion);
      return Moved();
    case XK_BackSpace:
      edit.Backspace();
      return Edited();
    case XK_Delete:
    case XK_KP_Delete:
      edit.Delete();
      return Edited();
    default:
      break;
  }
  if (key.control || key.typed.empty()) {
    return {};
  }
  return edit.Insert(key.typed) ? Edited() : KeyOutcome{};
}

std::string TextOfKeysym(unsigned long keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) {
    return Utf8Of(static_cast<char32_t>(keysym));
  }
  if (keysym >= kUnicodeKeysymBase + 0x20 && keysym <= kLastUnicodeKeysym) {
    return Utf8Of(static_cast<char32_t>(keysym - kUnicodeKeysymBase));
  }
  return {};
}

}  // namespace pindrel::x11
