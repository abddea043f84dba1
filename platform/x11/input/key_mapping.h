// Translation of the program's Windows-numbered keys and modifier flags to X keysyms and
// modifier masks, the modifiers that tell one key chord from another, and the lock-modifier
// variants under which a global key has to be grabbed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/platform_ops.h"

namespace pindrel::x11 {

// The keysym of a virtual-key code: letters, digits, F1 to F24, the keypad's digits and its
// operators, Escape, Tab, Return, Space, BackSpace, Pause, Print, Scroll_Lock, Insert, Delete,
// Home, End, Page Up and Down and the arrows; none for any other code.
std::optional<unsigned long> KeysymOfVirtualKey(std::uint32_t key);

// The virtual-key code of a keysym, the other way round from KeysymOfVirtualKey: capital and
// small letters alike give the letter's code, and the keypad's keys without NumLock give the codes
// of the keys they stand for (KP_Home is Home), as Windows reports them; 0 for any other keysym.
std::uint32_t VirtualKeyOfKeysym(unsigned long keysym);

// The program's modifier flags held in a key event's `state`, Super (`superMask`) as kModWin.
std::uint32_t ModifierFlagsOf(unsigned state, unsigned superMask);

// The X modifier mask of the kModAlt / kModControl / kModShift flags; other bits are ignored.
unsigned ModifierMaskOf(std::uint32_t modifiers);
// The same with kModWin as well, as `superMask`: the modifier the keyboard's Super keys set.
unsigned ModifierMaskOf(std::uint32_t modifiers, unsigned superMask);

// The modifiers of a key event's `state` that tell one press from another: the eight modifiers
// but CapsLock and NumLock, whose being on changes no key's meaning. A key press counts as a key
// chord's when these are exactly the chord's mask, as a grab of the chord under LockVariants
// fires for them.
unsigned PressModifiers(unsigned state, unsigned numLockMask);

// The mask of the first modifier, in the order Shift, Lock, Control, Mod1 to Mod5, that one of
// `keycodes` sets, read from the server's modifier map (`keysPerModifier` keycodes for each of
// the eight modifiers, 0 for an unused place); 0 when none of them sets any. Keycode 0 (a key the
// keyboard lacks) sets nothing.
unsigned ModifierSetBy(std::span<const std::uint8_t> modifierMap, int keysPerModifier,
                       std::span<const std::uint8_t> keycodes);

// The keyboard as it is laid out now: the keycode of a keysym (0 when no key has it) and the
// modifiers that the Super and NumLock keys set.
struct KeyboardLayout {
  std::function<std::uint8_t(unsigned long keysym)> keycodeOf;
  unsigned superMask = 0;
  unsigned numLockMask = 0;
};

// `modifiers` combined with no lock, CapsLock, NumLock and both, so that a grab also fires while
// a lock is on. With no NumLock modifier on the keyboard, the NumLock variants repeat the others.
std::array<unsigned, 4> LockVariants(unsigned modifiers, unsigned numLockMask);

}  // namespace pindrel::x11
