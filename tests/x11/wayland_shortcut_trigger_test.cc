#include "platform/x11/wayland/shortcut_trigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/platform_ops.h"
#include "platform/x11/input/key_mapping.h"

namespace pindrel::x11 {
namespace {

TEST(WaylandShortcutTrigger, NamesModifiersAndKeysAsThePortalReadsThem) {
  struct Case {
    std::uint32_t modifiers;
    std::uint32_t key;
    const char* trigger;
  };
  const std::vector<Case> cases = {
      {0, vk::kF9, "F9"},
      {0, 0x70, "F1"},
      {0, 0x87, "F24"},
      {kModControl | kModShift, vk::kF9, "CTRL+SHIFT+F9"},
      {kModWin | kModShift | kModAlt | kModControl, 'Q', "CTRL+ALT+SHIFT+LOGO+q"},
      {kModAlt, 'A', "ALT+a"},
      {0, '7', "7"},
      {0, 0x60, "KP_0"},
      {0, 0x69, "KP_9"},
      {0, vk::kEscape, "Escape"},
      {kModControl, 0x20, "CTRL+space"},
      {0, 0x21, "Prior"},
      {0, 0x2C, "Print"},
      {0, 0x6B, "KP_Add"},
      {0, 0x91, "Scroll_Lock"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PortalTrigger(c.modifiers, c.key), std::optional<std::string>(c.trigger))
        << c.trigger;
  }
}

TEST(WaylandShortcutTrigger, NoneForKeysOrModifiersItCannotName) {
  EXPECT_EQ(PortalTrigger(0, 0), std::nullopt);
  EXPECT_EQ(PortalTrigger(0, 0xBA), std::nullopt);
  EXPECT_EQ(PortalTrigger(0, 0x88), std::nullopt);  // past F24
  EXPECT_EQ(PortalTrigger(16, vk::kF9), std::nullopt);
}

// A key the X11 backend can grab is a key the portal can be asked for, and no other.
TEST(WaylandShortcutTrigger, CoversTheKeysTheX11BackendKnows) {
  for (std::uint32_t key = 0; key < 256; ++key) {
    EXPECT_EQ(PortalTrigger(0, key).has_value(), KeysymOfVirtualKey(key).has_value())
        << "key 0x" << std::hex << key;
  }
}

}  // namespace
}  // namespace pindrel::x11
