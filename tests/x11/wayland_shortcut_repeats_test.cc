#include "platform/x11/wayland/shortcut_repeats.h"

#include <gtest/gtest.h>

namespace pindrel::x11 {
namespace {

TEST(WaylandShortcutRepeats, OnlyTheFirstActivationOfAHeldKeyCounts) {
  ShortcutRepeats repeats;
  EXPECT_TRUE(repeats.IsNewPress("F9"));
  EXPECT_FALSE(repeats.IsNewPress("F9"));
  EXPECT_FALSE(repeats.IsNewPress("F9"));
  // Another key held at the same time is its own press.
  EXPECT_TRUE(repeats.IsNewPress("CTRL+SHIFT+F7"));
  repeats.OnRelease("F9");
  EXPECT_TRUE(repeats.IsNewPress("F9"));
  EXPECT_FALSE(repeats.IsNewPress("CTRL+SHIFT+F7"));
  // A release of a key not held changes nothing.
  repeats.OnRelease("F8");
  EXPECT_FALSE(repeats.IsNewPress("F9"));
}

// A key still held when its session ended counts again in the next one, which will never send
// the old session's release.
TEST(WaylandShortcutRepeats, ANewSessionHoldsNoKey) {
  ShortcutRepeats repeats;
  EXPECT_TRUE(repeats.IsNewPress("F9"));
  repeats.Forget();
  EXPECT_TRUE(repeats.IsNewPress("F9"));
}

}  // namespace
}  // namespace pindrel::x11
