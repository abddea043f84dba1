#include "platform/x11/key_mapping.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include "platform/platform_ops.h"

namespace pindrel::x11 {

namespace {

constexpr std::uint32_t kVkTab = 0x09;
constexpr std::uint32_t kVkReturn = 0x0D;
constexpr std::uint32_t kVkSpace = 0x20;
constexpr std::uint32_t kVkDigit0 = 0x30;
constexpr std::uint32_t kVkDigit9 = 0x39;
constexpr std::uint32_t kVkLetterA = 0x41;
constexpr std::uint32_t kVkLetterZ = 0x5A;
constexpr std::uint32_t kVkF1 = 0x70;
constexpr std::uint32_t kVkF24 = 0x87;

}  // namespace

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
  switch (key) {
    case vk::kEscape:
      return XK_Escape;
    case kVkTab:
      return XK_Tab;
    case kVkReturn:
      return XK_Return;
    case kVkSpace:
      return XK_space;
    default:
      return std::nullopt;
  }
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

std::array<unsigned, 4> LockVariants(unsigned modifiers, unsigned numLockMask) {
  return {modifiers, modifiers | LockMask, modifiers | numLockMask,
          modifiers | LockMask | numLockMask};
}

}  // namespace pindrel::x11
