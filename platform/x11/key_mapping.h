// Translation of the program's Windows-numbered keys and modifier flags to X keysyms and
// modifier masks, and the lock-modifier variants under which a global key has to be grabbed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace pindrel::x11 {

// The keysym of a virtual-key code: letters, digits, F1 to F24, Escape, Tab, Return and Space;
// none for any other code.
std::optional<unsigned long> KeysymOfVirtualKey(std::uint32_t key);

// The X modifier mask of the kModAlt / kModControl / kModShift flags; other bits are ignored.
unsigned ModifierMaskOf(std::uint32_t modifiers);

// `modifiers` combined with no lock, CapsLock, NumLock and both, so that a grab also fires while
// a lock is on. With no NumLock modifier on the keyboard, the NumLock variants repeat the others.
std::array<unsigned, 4> LockVariants(unsigned modifiers, unsigned numLockMask);

}  // namespace pindrel::x11
