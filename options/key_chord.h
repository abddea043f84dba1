// A key as the user names it: one key with any of Ctrl, Alt, Shift and Win, joined by "+"
// ("F7", "Ctrl+F9", "Alt+Shift+Q"), or "none". Keys are numbered as Windows numbers its virtual
// keys, which both desktops translate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform_ops.h"

namespace pindrel {

struct KeyChord {
  std::uint32_t modifiers = 0;  // kModAlt, kModControl, kModShift, kModWin
  std::uint32_t key = 0;        // a virtual-key code; 0: no key at all

  bool IsNone() const { return key == 0; }
  friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

// The chord a text names, its parts in any order and any letter case; none for a text that names
// no key, names two, repeats a modifier or has only modifiers.
std::optional<KeyChord> ParseKeyChord(std::string_view text);

// The chord's name: its modifiers in the order Ctrl, Alt, Shift, Win, then its key ("Ctrl+F9"),
// or "none". ParseKeyChord reads back the name of every chord it reads; a key it has no name for
// shows as its code in hexadecimal ("Ctrl+0xBA"), which it does not read.
std::string KeyChordName(const KeyChord& chord);

}  // namespace pindrel
