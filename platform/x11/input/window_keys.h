// Keys that act only while the main window has the keyboard focus. They are never grabbed, so
// every other program keeps them: the window takes their presses from its own key events, before
// the edit boxes see them, and fires each as a global hotkey fires. A press counts with exactly
// the key's modifiers, whatever the locks; a held key's repeats are the key's too, but fire
// nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform_ops.h"
#include "platform/x11/input/fired_hotkey.h"
#include "platform/x11/input/key_mapping.h"
#include "platform/x11/input/key_repeat_filter.h"

namespace pindrel::x11 {

struct WindowKey {
  WindowHandle owner;
  std::int32_t identifier;
  unsigned long keysym;
  std::uint32_t modifiers;  // the program's modifier flags
};

// What a key press in the window comes to.
struct WindowKeyPress {
  bool taken = false;                // the press is a window key's, so no edit box gets it
  std::optional<FiredHotkey> fired;  // the first press of a key; none for its repeats
};

class WindowKeys {
 public:
  // False when no key of the keyboard has the keysym, or when a key with the same press is there.
  bool Add(const WindowKey& key, const KeyboardLayout& layout);
  bool Remove(WindowHandle owner, std::int32_t identifier);
  void Clear() { keys_.clear(); }

  // After the keyboard changed: each key's press as it is made on `layout` now. A key whose
  // keysym no key has any more stays, without a press, until a later change brings it back.
  void Remap(const KeyboardLayout& layout);

  WindowKeyPress OnKeyPress(std::uint8_t keycode, unsigned state, unsigned long time);
  void OnKeyRelease(std::uint8_t keycode, unsigned long time);

 private:
  struct Bound {
    WindowKey key;
    std::uint8_t keycode;  // 0 while no key has the keysym
    unsigned modifiers;    // the X mask its flags make
  };

  bool IsBound(std::uint8_t keycode, unsigned modifiers) const;

  std::vector<Bound> keys_;
  unsigned numLockMask_ = 0;
  KeyRepeatFilter repeats_;
};

}  // namespace pindrel::x11
