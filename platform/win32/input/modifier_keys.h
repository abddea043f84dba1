// The modifier keys as the program names them (kModAlt, kModControl, kModShift, kModWin): which
// are held at the moment of the key message being handled or right now, and which virtual keys
// are modifiers.
#pragma once

#include <cstdint>

namespace pindrel {

// The modifiers held, from the keyboard state of the message the thread is handling; either
// Windows key counts as Win.
std::uint32_t ModifiersHeld();
// The modifiers down at this moment, for a key that no message has brought yet.
std::uint32_t ModifiersDownNow();

// The modifier flag of Shift, Ctrl, Alt or a Windows key, left, right or either; 0 for any other
// key.
std::uint32_t ModifierOf(std::uint32_t key);

// A modifier: a key that is only ever held with another.
bool IsModifierKey(std::uint32_t key);

}  // namespace pindrel
