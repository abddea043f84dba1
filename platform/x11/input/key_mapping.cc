#include "platform/x11/input/key_mapping.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <algorithm>

#include "platform/platform_ops.h"

namespace pindrel::x11 {

namespace {

constexpr std::uint32_t kVkDigit0 = 0x30;
constexpr std::uint32_t kVkDigit9 = 0x39;
constexpr std::uint32_t kVkLetterA = 0x41;
constexpr std::uint32_t kVkLetterZ = 0x5A;
constexpr std::uint32_t kVkNumPad0 = 0x60;
constexpr std::uint32_t kVkNumPad9 = 0x69;
constexpr std::uint32_t kVkF1 = 0x70;
constexpr std::uint32_t kVkF24 = 0x87;
constexpr int kModifierCount = 8;

struct NamedKey {
  std::uint32_t key;
  unsigned long keysym;
};

// The keys that are no run of letters, digits or function keys. The keypad's operators are its
// own keys, as Windows numbers them apart from the main keyboard's.
constexpr std::array kSingleKeys = {
    NamedKey{0x08, XK_BackSpace}, NamedKey{0x09, XK_Tab},           NamedKey{0x0D, XK_Return},
    NamedKey{0x13, XK_Pause},     NamedKey{vk::kEscape, XK_Escape}, NamedKey{0x20, XK_space},
    NamedKey{0x21, XK_Prior},     NamedKey{0x22, XK_Next},          NamedKey{0x23, XK_End},
    NamedKey{0x24, XK_Home},      NamedKey{0x25, XK_Left},          NamedKey{0x26, XK_Up},
    NamedKey{0x27, XK_Right},     NamedKey{0x28, XK_Down},          NamedKey{0x2C, XK_Print},
    NamedKey{0x2D, XK_Insert},    NamedKey{0x2E, XK_Delete},        NamedKey{0x6A, XK_KP_Multiply},
    NamedKey{0x6B, XK_KP_Add},    NamedKey{0x6D, XK_KP_Subtract},   NamedKey{0x6E, XK_KP_Decimal},
    NamedKey{0x6F, XK_KP_Divide}, NamedKey{0x91, XK_Scroll_Lock},
};

// The keypad's keys without NumLock, and its Enter, as the keys they stand for.
constexpr std::array kKeypadKeys = {
    NamedKey{0x0D, XK_KP_Enter},  NamedKey{0x21, XK_KP_Prior},  NamedKey{0x22, XK_KP_Next},
    NamedKey{0x23, XK_KP_End},    NamedKey{0x24, XK_KP_Home},   NamedKey{0x25, XK_KP_Left},
    NamedKey{0x26, XK_KP_Up},     NamedKey{0x27, XK_KP_Right},  NamedKey{0x28, XK_KP_Down},
    NamedKey{0x2D, XK_KP_Insert}, NamedKey{0x2E, XK_KP_Delete},
};

template <std::size_t Count>
std::uint32_t KeyNamedBy(const std::array<NamedKey, Count>& keys, unsigned long keysym) {
  const auto found = std::find_if(
      keys.begin(), keys.end(), [keysym](const NamedKey& named) { return named.keysym == keysym; });
  return found == keys.end() ? 0 : found->key;
}

}  // namespace

std::uint32_t VirtualKeyOfKeysym(unsigned long keysym) {
  if (keysym >= XK_F1 && keysym <= XK_F24) {
    return kVkF1 + static_cast<std::uint32_t>(keysym - XK_F1);
  }
  if (keysym >= XK_a && keysym <= XK_z) {
    return kVkLetterA + static_cast<std::uint32_t>(keysym - XK_a);
  }
  if (keysym >= XK_A && keysym <= XK_Z) {
    return kVkLetterA + static_cast<std::uint32_t>(keysym - XK_A);
  }
  if (keysym >= XK_0 && keysym <= XK_9) {
    return kVkDigit0 + static_cast<std::uint32_t>(keysym - XK_0);
  }
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) {
    return kVkNumPad0 + static_cast<std::uint32_t>(keysym - XK_KP_0);
  }
  if (const std::uint32_t key = KeyNamedBy(kSingleKeys, keysym)) {
    return key;
  }
  return KeyNamedBy(kKeypadKeys, keysym);
}

std::uint32_t ModifierFlagsOf(unsigned state, unsigned superMask) {
  std::uint32_t flags = 0;
  if (state & ControlMask) {
    flags |= kModControl;
  }
  if (state & Mod1Mask) {
    flags |= kModAlt;
  }
  if (state & ShiftMask) {
    flags |= kModShift;
  }
  if (superMask != 0 && (state & superMask) != 0) {
    flags |= kModWin;
  }
  return flags;
}

std::optional<unsigned long> KeysymOfVirtualKey(std::uint32_t key) {
  if (key >= kVkF1 && key <= kVkF24) {
    return XK_F1 + (key - kVkF1);
  }
  if (key >= kVkLetterA && key <= kVkLetterZ) {
    return XK_a + (key - kVkLetterA);
  }
  if (key >= kVkDigit0 && key <= kVkDigit9) {
    return XK_0 + (key - kVkDigit0);
  }
  if (key >= kVkNumPad0 && key <= kVkNumPad9) {
    return XK_KP_0 + (key - kVkNumPad0);
  }
  const auto found = std::find_if(kSingleKeys.begin(), kSingleKeys.end(),
                                  [key](const NamedKey& named) { return named.key == key; });
  if (found == kSingleKeys.end()) {
    return std::nullopt;
  }
  return found->keysym;
}

unsigned ModifierMaskOf(std::uint32_t modifiers) {
  unsigned mask = 0;
  if (modifiers & kModAlt) {
    mask |= Mod1Mask;
  }
  if (modifiers & kModControl) {
    mask |= ControlMask;
  }
  if (modifiers & kModShift) {
    mask |= ShiftMask;
  }
  return mask;
}

unsigned ModifierMaskOf(std::uint32_t modifiers, unsigned superMask) {
  return ModifierMaskOf(modifiers) | ((modifiers & kModWin) != 0 ? superMask : 0U);
}

unsigned PressModifiers(unsigned state, unsigned numLockMask) {
  constexpr unsigned kEveryModifier =
      ShiftMask | LockMask | ControlMask | Mod1Mask | Mod2Mask | Mod3Mask | Mod4Mask | Mod5Mask;
  return state & kEveryModifier & ~(LockMask | numLockMask);
}

unsigned ModifierSetBy(std::span<const std::uint8_t> modifierMap, int keysPerModifier,
                       std::span<const std::uint8_t> keycodes) {
  const auto perModifier = static_cast<std::size_t>(std::max(keysPerModifier, 0));
  for (int modifier = 0; modifier < kModifierCount; ++modifier) {
    const std::size_t first = static_cast<std::size_t>(modifier) * perModifier;
    if (first + perModifier > modifierMap.size()) {
      break;
    }
    for (const std::uint8_t keycode : modifierMap.subspan(first, perModifier)) {
      if (keycode != 0 && std::find(keycodes.begin(), keycodes.end(), keycode) != keycodes.end()) {
        return 1U << modifier;
      }
    }
  }
  return 0;
}

std::array<unsigned, 4> LockVariants(unsigned modifiers, unsigned numLockMask) {
  return {modifiers, modifiers | LockMask, modifiers | numLockMask,
          modifiers | LockMask | numLockMask};
}

}  // namespace pindrel::x11
