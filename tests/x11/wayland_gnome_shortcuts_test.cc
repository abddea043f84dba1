#include "platform/x11/wayland/gnome_shortcuts.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/platform_ops.h"

namespace pindrel::x11 {
namespace {

constexpr const char* kListed = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/";

std::string Listed(const char* leaf) {
  return std::string(kListed).append(leaf).append("/");
}

TEST(WaylandGnomeShortcuts, NamesChordsAsGnomeStoresThem) {
  struct Case {
    std::uint32_t modifiers;
    std::uint32_t key;
    const char* accelerator;
  };
  const std::vector<Case> cases = {
      {0, vk::kF9, "F9"},
      {kModControl | kModShift, vk::kF9, "<Control><Shift>F9"},
      {kModAlt, 'A', "<Alt>a"},
      {kModWin, 0x6B, "<Super>KP_Add"},
      {kModShift | kModWin | kModAlt | kModControl, 'Q', "<Control><Alt><Shift><Super>q"},
      {0, vk::kEscape, "Escape"},
      {0, 0x87, "F24"},
      {0, 0x60, "KP_0"},
      {kModControl, 0x20, "<Control>space"},
      {0, 0x22, "Next"},
      {0, 0x91, "Scroll_Lock"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GtkAccelerator(c.modifiers, c.key), std::optional<std::string>(c.accelerator))
        << c.accelerator;
  }
  EXPECT_EQ(GtkAccelerator(0, 0), std::nullopt);
  EXPECT_EQ(GtkAccelerator(0, 0xBA), std::nullopt);
  EXPECT_EQ(GtkAccelerator(16, vk::kF9), std::nullopt);
}

TEST(WaylandGnomeShortcuts, OneShortcutForEachKeyWithABinding) {
  const std::vector<KeyChord> keys = {
      {0, vk::kF9}, {0, 0xBA}, {kModControl | kModShift, 'Q'}, {}, {0, vk::kEscape}};
  const std::vector<GnomeShortcut> expected = {
      {Listed("pindrel-1"), "Pindrel F9", "/usr/bin/pindrel --key=F9", "F9"},
      {Listed("pindrel-2"), "Pindrel Ctrl+Shift+Q", "/usr/bin/pindrel --key=Ctrl+Shift+Q",
       "<Control><Shift>q"},
      {Listed("pindrel-3"), "Pindrel Esc", "/usr/bin/pindrel --key=Esc", "Escape"},
  };
  EXPECT_EQ(PindrelShortcuts(keys, "/usr/bin/pindrel"), expected);
  EXPECT_TRUE(PindrelShortcuts({}, "/usr/bin/pindrel").empty());
}

// GNOME splits the command as a shell would, so the program must come back as one word.
TEST(WaylandGnomeShortcuts, QuotesAProgramPathThatAShellWouldSplit) {
  struct Case {
    const char* program;
    const char* command;
  };
  const std::vector<Case> cases = {
      {"pindrel", "pindrel --key=F9"},
      {"/opt/pin-drel_1.0/pindrel", "/opt/pin-drel_1.0/pindrel --key=F9"},
      {"/home/me/my tools/pindrel", "'/home/me/my tools/pindrel' --key=F9"},
      {"/home/o'neil/pindrel", R"('/home/o'\''neil/pindrel' --key=F9)"},
      {"/tmp/$HOME;rm \"x\"", R"('/tmp/$HOME;rm "x"' --key=F9)"},
      {"/home/用户/pindrel", "'/home/用户/pindrel' --key=F9"},
      {"", "'' --key=F9"},
  };
  for (const Case& c : cases) {
    const std::vector<GnomeShortcut> shortcuts = PindrelShortcuts({{0, vk::kF9}}, c.program);
    ASSERT_EQ(shortcuts.size(), 1u);
    EXPECT_EQ(shortcuts[0].command, c.command) << c.program;
  }
}

TEST(WaylandGnomeShortcuts, KeepsOnlyTheUsersOwnPathsInTheirOrder) {
  const std::vector<std::string> listed = {Listed("custom1"),
                                           Listed("pindrel-1"),
                                           Listed("custom0"),
                                           Listed("pindrel-12"),
                                           Listed("pindrel"),
                                           "/elsewhere/pindrel-1/",
                                           ""};
  const std::vector<std::string> kept = {Listed("custom1"), Listed("custom0"), Listed("pindrel"),
                                         "/elsewhere/pindrel-1/", ""};
  EXPECT_EQ(WithoutPindrelPaths(listed), kept);
}

}  // namespace
}  // namespace pindrel::x11
