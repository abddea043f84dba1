// Adds and removes Pindrel's GNOME shortcuts through the real gsettings tool, writing to a private
// keyfile backend in a temporary folder instead of the user's dconf database.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform_ops.h"
#include "platform/x11/wayland/gnome_shortcuts.h"
#include "platform/x11/wayland/gsettings_command.h"
#include "platform/x11/wayland/gvariant_text.h"

namespace pindrel::x11 {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListSchema = "org.gnome.settings-daemon.plugins.media-keys";
constexpr const char* kShortcutSchema =
    "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";

std::string Listed(const char* leaf) {
  return std::string("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/")
      .append(leaf)
      .append("/");
}

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) {
      old_ = old;
    }
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

bool ProgramOnPath(const std::string& program) {
  const char* path = getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (!folder.empty() && access((fs::path(folder) / program).c_str(), X_OK) == 0) {
      return true;
    }
  }
  return false;
}

// A temporary folder for the test's files, removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "pindrel-gnome-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

class WaylandGnomeShortcutSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    if (!ProgramOnPath("gsettings")) {
      GTEST_SKIP() << "gsettings is not installed";
    }
    std::string schemas;
    std::string error;
    ASSERT_TRUE(RunGsettings({"list-schemas"}, schemas, error)) << error;
    if (schemas.find(std::string(kListSchema).append("\n")) == std::string::npos) {
      GTEST_SKIP() << kListSchema << " is not installed";
    }
  }

  std::vector<std::string> List() {
    std::string output;
    std::string error;
    EXPECT_TRUE(RunGsettings({"get", kListSchema, "custom-keybindings"}, output, error)) << error;
    return ParseStringList(output).value_or(std::vector<std::string>{"(unreadable)"});
  }

  void SetList(const std::vector<std::string>& paths) {
    std::string output;
    std::string error;
    ASSERT_TRUE(RunGsettings({"set", kListSchema, "custom-keybindings", GVariantStringList(paths)},
                             output, error))
        << error;
  }

  std::string Read(const std::string& path, const char* key) {
    std::string output;
    std::string error;
    const std::string settings = std::string(kShortcutSchema).append(":").append(path);
    EXPECT_TRUE(RunGsettings({"get", settings, key}, output, error)) << error;
    return ParseString(output).value_or("(unreadable)");
  }

  void SetName(const std::string& path, const std::string& name) {
    std::string output;
    std::string error;
    const std::string settings = std::string(kShortcutSchema).append(":").append(path);
    ASSERT_TRUE(RunGsettings({"set", settings, "name", GVariantString(name)}, output, error))
        << error;
  }

  TemporaryFolder folder_;
  ScopedEnv backend_{"GSETTINGS_BACKEND", "keyfile"};
  ScopedEnv config_{"XDG_CONFIG_HOME", folder_.Path()};
};

TEST_F(WaylandGnomeShortcutSetup, AddsAfterTheUsersOwnAndRemovesOnlyPindrels) {
  SetList({Listed("custom0"), Listed("custom1")});
  SetName(Listed("custom0"), "Mine");
  const std::string program = "/opt/my tools/pindrel";
  std::string error;
  EXPECT_FALSE(HasGnomeShortcuts());

  ASSERT_TRUE(AddGnomeShortcuts({{0, vk::kF9}, {kModControl | kModShift, vk::kF7}}, program, error))
      << error;
  EXPECT_EQ(List(), (std::vector<std::string>{Listed("custom0"), Listed("custom1"),
                                              Listed("pindrel-1"), Listed("pindrel-2")}));
  EXPECT_EQ(Read(Listed("pindrel-2"), "name"), "Pindrel Ctrl+Shift+F7");
  EXPECT_EQ(Read(Listed("pindrel-2"), "command"), "'/opt/my tools/pindrel' --key=Ctrl+Shift+F7");
  EXPECT_EQ(Read(Listed("pindrel-2"), "binding"), "<Control><Shift>F7");
  EXPECT_TRUE(HasGnomeShortcuts());

  ASSERT_TRUE(AddGnomeShortcuts({{kModAlt, 'A'}}, program, error)) << error;
  EXPECT_EQ(List(),
            (std::vector<std::string>{Listed("custom0"), Listed("custom1"), Listed("pindrel-1")}));
  EXPECT_EQ(Read(Listed("pindrel-1"), "binding"), "<Alt>a");
  EXPECT_EQ(Read(Listed("pindrel-2"), "name"), "");

  ASSERT_TRUE(RemoveGnomeShortcuts(error)) << error;
  EXPECT_EQ(List(), (std::vector<std::string>{Listed("custom0"), Listed("custom1")}));
  EXPECT_FALSE(HasGnomeShortcuts());
  EXPECT_EQ(Read(Listed("pindrel-1"), "command"), "");
  EXPECT_EQ(Read(Listed("custom0"), "name"), "Mine");
}

TEST_F(WaylandGnomeShortcutSetup, KeepsTheUsersOrderAroundPindrelsOldEntries) {
  SetList({Listed("pindrel-1"), Listed("custom0"), Listed("pindrel-3"), Listed("custom5")});
  std::string error;

  ASSERT_TRUE(AddGnomeShortcuts({{0, vk::kF9}}, "pindrel", error)) << error;
  EXPECT_EQ(List(),
            (std::vector<std::string>{Listed("custom0"), Listed("custom5"), Listed("pindrel-1")}));
  ASSERT_TRUE(RemoveGnomeShortcuts(error)) << error;
  EXPECT_EQ(List(), (std::vector<std::string>{Listed("custom0"), Listed("custom5")}));
  ASSERT_TRUE(RemoveGnomeShortcuts(error)) << error;
  EXPECT_EQ(List(), (std::vector<std::string>{Listed("custom0"), Listed("custom5")}));
}

TEST_F(WaylandGnomeShortcutSetup, EmptiesAListThatHeldOnlyPindrels) {
  std::string error;
  ASSERT_TRUE(AddGnomeShortcuts({{0, vk::kEscape}}, "pindrel", error)) << error;
  EXPECT_EQ(List(), std::vector<std::string>{Listed("pindrel-1")});
  EXPECT_EQ(Read(Listed("pindrel-1"), "command"), "pindrel --key=Esc");
  ASSERT_TRUE(RemoveGnomeShortcuts(error)) << error;
  EXPECT_EQ(List(), std::vector<std::string>{});
  EXPECT_EQ(Read(Listed("pindrel-1"), "command"), "");
}

// What Pindrel writes and reads back is what gsettings itself reads and prints, whichever quotes
// and escapes it chooses.
TEST_F(WaylandGnomeShortcutSetup, GsettingsReadsAndPrintsTheTextFormatAlike) {
  const std::vector<std::string> names = {
      "it's",
      "say \"hi\"",
      "both ' and \"",
      "back\\slash \\' \\\"",
      "中文 ÜŅĪ 😀",
      "line\nbreak\ttab\r",
      "bell\a\b\f\v\x01\x1f\x7f",
      "",
      "['not', 'a list']",
  };
  for (const std::string& name : names) {
    SetName(Listed("custom0"), name);
    EXPECT_EQ(Read(Listed("custom0"), "name"), name);
  }
  const std::vector<std::string> paths = {Listed("it's"), Listed("中"), Listed("a\"b")};
  SetList(paths);
  EXPECT_EQ(List(), paths);
}

// Stand-ins for gsettings on PATH: missing, failing with a message, printing nonsense.
TEST(WaylandGnomeShortcutErrors, SayWhatWentWrongWithGsettings) {
  struct Case {
    const char* script;  // empty: no gsettings at all
    const char* errorPart;
  };
  const std::vector<Case> cases = {
      {"", "gsettings program was not found"},
      {"echo 'No such schema \"x\"' >&2; exit 1",
       "failed with exit status 1: No such schema \"x\""},
      {"kill -TERM $$", "was ended by signal 15"},
      {"echo \"['/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/pindrel-1/'\"",
       "no list of custom keyboard shortcuts"},
      {"echo \"['unterminated\"", "no list of custom keyboard shortcuts"},
  };
  for (const Case& c : cases) {
    TemporaryFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    if (*c.script != '\0') {
      const fs::path fake = fs::path(folder.Path()) / "gsettings";
      std::ofstream(fake) << "#!/bin/sh\n" << c.script << "\n";
      fs::permissions(fake, fs::perms::owner_all);
    }
    const ScopedEnv path("PATH", folder.Path());
    std::string error;
    EXPECT_FALSE(AddGnomeShortcuts({{0, vk::kF9}}, "pindrel", error));
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(RemoveGnomeShortcuts(error));
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    EXPECT_FALSE(HasGnomeShortcuts());
  }
}

}  // namespace
}  // namespace pindrel::x11
