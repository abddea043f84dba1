#include "platform/x11/session/settings_place.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace pindrel::x11 {
namespace {

namespace fs = std::filesystem;

TEST(SettingsPath, FromTheConfigFolderElseFromTheHome) {
  struct Case {
    const char* why;
    const char* configHome;
    const char* home;
    const char* userHome;
    std::string path;
  };
  for (const Case& c : {
           Case{"XDG_CONFIG_HOME", "/cfg", "/home/u", "/home/db", "/cfg/pindrel/pindrel.conf"},
           Case{"no XDG_CONFIG_HOME", nullptr, "/home/u", "/home/db",
                "/home/u/.config/pindrel/pindrel.conf"},
           Case{"an empty XDG_CONFIG_HOME", "", "/home/u", nullptr,
                "/home/u/.config/pindrel/pindrel.conf"},
           Case{"a relative XDG_CONFIG_HOME is ignored", "cfg", "/home/u", nullptr,
                "/home/u/.config/pindrel/pindrel.conf"},
           Case{"no HOME: the user database's", nullptr, nullptr, "/home/db",
                "/home/db/.config/pindrel/pindrel.conf"},
           Case{"a relative HOME: the user database's", nullptr, "u", "/home/db",
                "/home/db/.config/pindrel/pindrel.conf"},
           Case{"no home anywhere", nullptr, nullptr, nullptr, ""},
           Case{"only relative homes", "", "", "db", ""},
       }) {
    EXPECT_EQ(SettingsPathFrom(c.configHome, c.home, c.userHome), c.path) << c.why;
  }
}

// A folder of its own for each test, removed afterwards.
class SettingsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = fs::temp_directory_path() / "pindrel-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // The user nobody, who replaces files in the read-only test, must be able to come in.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
  void TearDown() override {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_, ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(folder_, ignored);
  }

  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      names.insert(entry.path().filename());
    }
    return names;
  }
  static fs::perms Rights(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::mask;
  }

  fs::path folder_;
};

TEST_F(SettingsFilesTest, ReplacesAnExistingFileWholeKeepingItsRights) {
  const fs::path file = folder_ / "pindrel.conf";
  Write(file, "# mine\nbutton = middle\nhold = 100-150\n");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  ASSERT_TRUE(ReplaceWholeFile(file.string(), "# mine\nbutton = secondary\n"));
  EXPECT_EQ(Contents(file), "# mine\nbutton = secondary\n");
  EXPECT_EQ(Names(folder_), (std::set<std::string>{"pindrel.conf"})) << "no temporary file left";
  EXPECT_EQ(Rights(file), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
}

TEST_F(SettingsFilesTest, MakesTheMissingFoldersForTheUserAlone) {
  const fs::path file = folder_ / "config" / "pindrel" / "pindrel.conf";
  ASSERT_TRUE(ReplaceWholeFile(file.string(), "seed = 7\n"));
  EXPECT_EQ(Contents(file), "seed = 7\n");
  EXPECT_EQ(Rights(folder_ / "config"), fs::perms::owner_all);
  EXPECT_EQ(Rights(folder_ / "config" / "pindrel"), fs::perms::owner_all);
  EXPECT_EQ(Rights(file), fs::perms::owner_read | fs::perms::owner_write);
}

// The file a link leads to is replaced; the link stays, as a user who keeps the settings with
// the rest of a dotfiles folder has it.
TEST_F(SettingsFilesTest, ALinkStaysALink) {
  fs::create_directory(folder_ / "dotfiles");
  const fs::path real = folder_ / "dotfiles" / "pindrel.conf";
  const fs::path link = folder_ / "pindrel.conf";
  Write(real, "seed = 1\n");
  fs::create_symlink("dotfiles/pindrel.conf", link);
  ASSERT_TRUE(ReplaceWholeFile(link.string(), "seed = 2\n"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(real), "seed = 2\n");
}

// Root passes every check of a folder's rights, so as root the replacement is made by a child
// process that has become the user nobody. 1: replaced, 0: refused, -1: the test could not run.
int ReplaceAsNobody(const fs::path& file, std::string_view bytes) {
  if (geteuid() != 0) {
    return ReplaceWholeFile(file.string(), bytes) ? 1 : 0;
  }
  constexpr uid_t kNobody = 65534;
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) {
      _exit(2);
    }
    _exit(ReplaceWholeFile(file.string(), bytes) ? 1 : 0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status) == 2 ? -1 : WEXITSTATUS(status);
}

TEST_F(SettingsFilesTest, InAReadOnlyFolderTheOldFileStays) {
  const fs::path locked = folder_ / "locked";
  fs::create_directory(locked);
  const fs::path file = locked / "pindrel.conf";
  Write(file, "seed = 1\n");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(ReplaceAsNobody(file, "seed = 2\n"), 0);
  EXPECT_EQ(Contents(file), "seed = 1\n");
  EXPECT_EQ(Names(locked), (std::set<std::string>{"pindrel.conf"}));
  EXPECT_EQ(ReplaceAsNobody(locked / "new" / "pindrel.conf", "seed = 2\n"), 0)
      << "no folder can be made there either";
}

// The disk fills up half-way through the new file (here: a limit on the size of the files the
// writing process may make): the replacement fails and leaves the old file as it was.
TEST_F(SettingsFilesTest, AWriteThatFailsHalfWayLeavesTheOldFile) {
  const fs::path file = folder_ / "pindrel.conf";
  Write(file, "seed = 1\n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {4096, 4096};
    _exit(setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                  !ReplaceWholeFile(file.string(), std::string(65536, '#'))
              ? 0
              : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the replacement did not fail";
  EXPECT_EQ(Contents(file), "seed = 1\n");
  EXPECT_EQ(Names(folder_), (std::set<std::string>{"pindrel.conf"}));
}

// Two copies of the program saving at once, and a third reading all the while: every reading
// finds one copy's file whole.
TEST_F(SettingsFilesTest, TwoCopiesReplacingAtOnceNeverLeaveATornFile) {
  const fs::path file = folder_ / "pindrel.conf";
  const std::string first(1 << 16, 'a');
  const std::string second(1 << 16, 'b');
  Write(file, first);
  pid_t writers[2] = {};
  for (int i = 0; i < 2; ++i) {
    writers[i] = fork();
    ASSERT_GE(writers[i], 0);
    if (writers[i] == 0) {
      bool replaced = true;
      for (int round = 0; round < 200; ++round) {
        replaced = ReplaceWholeFile(file.string(), i == 0 ? first : second) && replaced;
      }
      _exit(replaced ? 0 : 1);
    }
  }
  int readings = 0;
  int torn = 0;
  int running = 2;
  while (running > 0) {
    bool missing = false;
    const std::optional<std::string> bytes = ReadWholeFile(file.string(), missing);
    ++readings;
    torn += !bytes || (*bytes != first && *bytes != second);
    running = 0;
    for (const pid_t writer : writers) {
      running += waitpid(writer, nullptr, WNOHANG) == 0;
    }
  }
  EXPECT_EQ(torn, 0) << "of " << readings << " readings";
  EXPECT_EQ(Names(folder_), (std::set<std::string>{"pindrel.conf"}));
}

TEST_F(SettingsFilesTest, ReadsAFileAndTellsAMissingOneFromAnUnreadableOne) {
  Write(folder_ / "pindrel.conf", "seed = 7\r\n");
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  const int large = open((folder_ / "large").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_EQ(ftruncate(large, 17 * 1024 * 1024), 0);
  close(large);
  struct Case {
    const char* what;
    std::string path;
    std::optional<std::string> bytes;
    bool missing;
  };
  for (const Case& c : {
           Case{"a file", folder_ / "pindrel.conf", "seed = 7\r\n", false},
           Case{"no file", folder_ / "none.conf", std::nullopt, true},
           Case{"a folder", folder_, std::nullopt, false},
           Case{"a pipe, which no one writes", folder_ / "pipe", std::nullopt, false},
           Case{"a file of 17 MiB", folder_ / "large", std::nullopt, false},
           Case{"an empty path", "", std::nullopt, false},
           Case{"a path with a NUL", std::string("pindrel.conf\0x", 14), std::nullopt, false},
       }) {
    bool missing = !c.missing;
    EXPECT_EQ(ReadWholeFile(c.path, missing), c.bytes) << c.what;
    EXPECT_EQ(missing, c.missing) << c.what;
  }
}

}  // namespace
}  // namespace pindrel::x11
