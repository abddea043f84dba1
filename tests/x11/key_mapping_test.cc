#include "platform/x11/key_mapping.h"

#include <gtest/gtest.h>

// After GoogleTest, whose own names the X macros would otherwise replace.
#include <X11/X.h>
#include <X11/keysym.h>

#include "platform/platform_ops.h"

namespace pindrel::x11 {
namespace {

TEST(KeyMapping, ProgramKeysAndNeighbours) {
  struct Case {
    std::uint32_t key;
    std::optional<unsigned long> keysym;
  };
  for (const Case& c :
       {Case{vk::kF4, XK_F4}, Case{vk::kF7, XK_F7}, Case{vk::kF8, XK_F8}, Case{vk::kF9, XK_F9},
        Case{vk::kEscape, XK_Escape}, Case{0x70, XK_F1}, Case{0x87, XK_F24}, Case{'A', XK_a},
        Case{'Z', XK_z}, Case{'0', XK_0}, Case{0x88, std::nullopt}, Case{0, std::nullopt}}) {
    EXPECT_EQ(KeysymOfVirtualKey(c.key), c.keysym) << c.key;
  }
}

TEST(KeyMapping, ModifierFlagsBecomeXMasks) {
  EXPECT_EQ(ModifierMaskOf(0), 0U);
  EXPECT_EQ(ModifierMaskOf(kModAlt), static_cast<unsigned>(Mod1Mask));
  EXPECT_EQ(ModifierMaskOf(kModControl | kModShift),
            static_cast<unsigned>(ControlMask | ShiftMask));
  EXPECT_EQ(ModifierMaskOf(kModAlt | kModControl | kModShift | 8),
            static_cast<unsigned>(Mod1Mask | ControlMask | ShiftMask));
}

TEST(KeyMapping, EveryLockCombination) {
  const std::array<unsigned, 4> variants = LockVariants(ControlMask, Mod2Mask);
  const std::array<unsigned, 4> expected = {ControlMask, ControlMask | LockMask,
                                            ControlMask | Mod2Mask,
                                            ControlMask | LockMask | Mod2Mask};
  EXPECT_EQ(variants, expected);
}

}  // namespace
}  // namespace pindrel::x11
