#include "platform/x11/session/time_zone_watch.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace pindrel::x11 {
namespace {

namespace fs = std::filesystem;

// A private folder standing for /etc, with two zone files and `localtime` as a copy or a link.
class TimeZoneWatchTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "pindrel-zone-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    Write(folder_ / "Shanghai", "CST-8");
    Write(folder_ / "New_York", "EST5EDT");
  }
  void TearDown() override { fs::remove_all(folder_); }

  static void Write(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::trunc) << content;
  }
  fs::path Zone() const { return folder_ / "localtime"; }
  // Reads what the watch has, as the message loop does when its descriptor is readable.
  static bool ChangeSeen(TimeZoneWatch& watch) {
    pollfd entry = {.fd = watch.Descriptor(), .events = POLLIN, .revents = 0};
    if (poll(&entry, 1, 0) == 1) {
      watch.ReadReports();
    }
    return watch.NeedsRead(0);
  }

  fs::path folder_;
};

TEST_F(TimeZoneWatchTest, FollowsTheZoneFileWrittenInPlaceReplacedOrRelinked) {
  fs::copy_file(folder_ / "Shanghai", Zone());
  TimeZoneWatch watch(folder_.string(), "localtime", false);
  ASSERT_GE(watch.Descriptor(), 0);
  EXPECT_FALSE(ChangeSeen(watch));

  Write(Zone(), "EST5EDT");  // rewritten in place (the suite's bind mount)
  EXPECT_TRUE(ChangeSeen(watch));
  EXPECT_FALSE(ChangeSeen(watch)) << "one change asks for one read";

  Write(folder_ / "new", "CST-8");  // a new file renamed over it
  EXPECT_FALSE(ChangeSeen(watch)) << "another file of the folder";
  fs::rename(folder_ / "new", Zone());
  EXPECT_TRUE(ChangeSeen(watch));
  Write(Zone(), "EST5EDT");  // the new file is the one watched now
  EXPECT_TRUE(ChangeSeen(watch));

  fs::remove(Zone());  // a link to a zone, as timedatectl makes it
  EXPECT_TRUE(ChangeSeen(watch));
  fs::create_symlink(folder_ / "New_York", Zone());
  EXPECT_TRUE(ChangeSeen(watch));
  Write(folder_ / "New_York", "EST5");  // the file the link leads to
  EXPECT_TRUE(ChangeSeen(watch));
  Write(folder_ / "Shanghai", "CST-8");
  EXPECT_FALSE(ChangeSeen(watch)) << "a zone file the link does not lead to";
}

TEST_F(TimeZoneWatchTest, WithoutAWatchTheZoneIsReadOnceASecondOrNeverWhenNamedByTz) {
  struct Case {
    const char* what;
    std::string folder;
    bool zoneNamed;
    bool readsEachSecond;
  };
  for (const Case& c : {
           Case{"no folder to watch", (folder_ / "missing").string(), false, true},
           Case{"TZ set", folder_.string(), true, false},
       }) {
    TimeZoneWatch watch(c.folder, "localtime", c.zoneNamed);
    EXPECT_EQ(watch.Descriptor(), -1) << c.what;
    EXPECT_EQ(watch.NeedsRead(100), c.readsEachSecond) << c.what;
    EXPECT_FALSE(watch.NeedsRead(100)) << c.what;
    EXPECT_EQ(watch.NeedsRead(101), c.readsEachSecond) << c.what;
  }
}

}  // namespace
}  // namespace pindrel::x11
