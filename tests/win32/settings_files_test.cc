// The settings file on the real file system: where the program looks for it, reading it byte for
// byte, and replacing it so that the old file is never lost and nobody ever reads half of one.
// Each test works in a folder of its own under the temporary folder.
#include "platform/win32/system/settings_files.h"

#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace pindrel {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path FromUtf8(std::string_view text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

void PutFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.insert(Utf8(entry.path().filename()));
  }
  return names;
}

class SettingsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pindrel-settings-files-" + std::to_string(GetCurrentProcessId()));
    fs::remove_all(folder_);
    ASSERT_TRUE(fs::create_directories(folder_));
  }
  void TearDown() override {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    fs::remove_all(folder_);
  }

  fs::path folder_;
};

// Where the settings file is looked for: beside the program when there is one, else among the
// user's roaming application data (the test program stands for pindrel.exe).
class SettingsPathTest : public SettingsFilesTest {
 protected:
  void SetUp() override {
    SettingsFilesTest::SetUp();
    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
    beside_ = fs::path(program).parent_path() / L"pindrel.ini";
    ASSERT_FALSE(fs::exists(beside_)) << Utf8(beside_) << " is in the way";
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (length > 0) {
      appData_.emplace(length, L'\0');
      appData_->resize(GetEnvironmentVariableW(L"APPDATA", appData_->data(), length));
    }
  }
  void TearDown() override {
    fs::remove_all(beside_);
    SetEnvironmentVariableW(L"APPDATA", appData_ ? appData_->c_str() : nullptr);
    SettingsFilesTest::TearDown();
  }

  fs::path beside_;
  std::optional<std::wstring> appData_;
};

enum class Beside { kNothing, kFile, kFolder };

struct PathCase {
  const char* name;
  Beside beside;
  std::wstring appData;                  // below the test's folder
  std::optional<std::wstring> expected;  // below the test's folder; none: beside the program
};

std::wstring ShellRoamingFolder() {
  std::wstring folder(MAX_PATH, L'\0');
  SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder.data());
  folder.resize(folder.find(L'\0'));
  return folder;
}

TEST_F(SettingsPathTest, BesideTheProgramWhenThereElseInTheUsersRoamingFolder) {
  const std::vector<PathCase> cases = {
      {"nothing beside", Beside::kNothing, L"Roaming", L"Roaming\\Pindrel\\pindrel.ini"},
      {"APPDATA ending in a separator", Beside::kNothing, L"Roaming\\",
       L"Roaming\\Pindrel\\pindrel.ini"},
      {"APPDATA in Chinese", Beside::kNothing, L"漫游", L"漫游\\Pindrel\\pindrel.ini"},
      {"a file beside", Beside::kFile, L"Roaming", std::nullopt},
      {"a folder of that name beside", Beside::kFolder, L"Roaming",
       L"Roaming\\Pindrel\\pindrel.ini"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(beside_);
    if (c.beside == Beside::kFile) {
      PutFile(beside_, "topmost = yes\r\n");
    } else if (c.beside == Beside::kFolder) {
      fs::create_directory(beside_);
    }
    SetEnvironmentVariableW(L"APPDATA", (folder_.wstring() + L"\\" + c.appData).c_str());
    const fs::path expected =
        c.expected ? fs::path(folder_.wstring() + L"\\" + *c.expected) : beside_;
    EXPECT_EQ(SettingsPathOfProgram(), Utf8(expected));
  }
}

TEST_F(SettingsPathTest, WithoutAppDataTheShellsRoamingFolder) {
  SetEnvironmentVariableW(L"APPDATA", nullptr);
  const std::wstring shellFolder = ShellRoamingFolder();
  ASSERT_FALSE(shellFolder.empty());
  EXPECT_EQ(SettingsPathOfProgram(), Utf8(shellFolder + L"\\Pindrel\\pindrel.ini"));
}

struct ReadCase {
  const char* name;
  std::string path;  // below the test's folder
  std::optional<std::string> bytes;
  bool missing;
};

// The file as stored, whatever bytes it holds; "missing" only for what does not exist.
TEST_F(SettingsFilesTest, ReadingGivesTheBytesOrSaysWhyNot) {
  const std::string odd("# 设置\r\nhold = 1-2\n\0\xff\xfe\r", 25);
  PutFile(folder_ / "odd.ini", odd);
  PutFile(folder_ / "empty.ini", "");
  fs::create_directory(folder_ / "folder.ini");
  const std::vector<ReadCase> cases = {
      {"any bytes", "odd.ini", odd, false},
      {"an empty file", "empty.ini", "", false},
      {"no such file", "none.ini", std::nullopt, true},
      {"no such folder", "none\\none.ini", std::nullopt, true},
      {"a folder", "folder.ini", std::nullopt, false},
      {"a name with a NUL", std::string("odd.ini\0.txt", 12), std::nullopt, false},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    bool missing = !c.missing;
    EXPECT_EQ(ReadWholeFile(Utf8(folder_) + "\\" + c.path, missing), c.bytes);
    EXPECT_EQ(missing, c.missing);
  }
}

TEST_F(SettingsFilesTest, AReplacementTakesThePlaceOfTheWholeOldFile) {
  const fs::path file = folder_ / "pindrel.ini";
  PutFile(file,
          "# a long comment of the user's, longer than the new content\r\nremember = yes\r\n");
  ASSERT_TRUE(ReplaceWholeFile(Utf8(file), "topmost = yes\r\n"));
  EXPECT_EQ(FileBytes(file), "topmost = yes\r\n");
  EXPECT_EQ(NamesIn(folder_), std::set<std::string>{"pindrel.ini"}) << "a temporary file is left";
}

// Every missing folder on the way is made, whichever separator the path uses and whatever its
// language; the file read back is the one written.
TEST_F(SettingsFilesTest, AReplacementMakesTheMissingFolders) {
  const std::string path = Utf8(folder_) + "/新建/Pindrel\\pindrel.ini";
  ASSERT_TRUE(ReplaceWholeFile(path, "seed = 7\n"));
  EXPECT_EQ(FileBytes(folder_ / FromUtf8("新建") / "Pindrel" / "pindrel.ini"), "seed = 7\n");
  bool missing = true;
  EXPECT_EQ(ReadWholeFile(path, missing), "seed = 7\n");
  EXPECT_EQ(NamesIn(folder_ / FromUtf8("新建") / "Pindrel"), std::set<std::string>{"pindrel.ini"});
}

struct FailureCase {
  const char* name;
  std::string path;  // below the test's folder
};

// When the new file cannot take the old one's place, or cannot be made, the old file (or
// whatever stands in the way) is left as it was, and no temporary file is left behind.
TEST_F(SettingsFilesTest, AFailedReplacementLeavesEverythingAsItWas) {
  PutFile(folder_ / "read-only.ini", "remember = yes\r\n");
  SetFileAttributesW((folder_ / "read-only.ini").c_str(), FILE_ATTRIBUTE_READONLY);
  PutFile(folder_ / "a-file", "not a folder");
  fs::create_directory(folder_ / "a-folder.ini");
  PutFile(folder_ / "a-folder.ini" / "inside", "kept");
  PutFile(folder_ / "open.ini", "remember = no\r\n");
  const HANDLE open = CreateFileW((folder_ / "open.ini").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(open, INVALID_HANDLE_VALUE);
  const std::vector<FailureCase> cases = {
      {"a file another program holds open", "open.ini"},
      {"a read-only file", "read-only.ini"},
      {"a file where its folder should be", "a-file\\pindrel.ini"},
      {"a folder of that name", "a-folder.ini"},
      {"a name with a NUL", std::string("read-only.ini\0.txt", 18)},
  };
  const std::set<std::string> before = NamesIn(folder_);
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReplaceWholeFile(Utf8(folder_) + "\\" + c.path, "topmost = yes\r\n"));
    EXPECT_EQ(NamesIn(folder_), before);
  }
  CloseHandle(open);
  EXPECT_EQ(FileBytes(folder_ / "open.ini"), "remember = no\r\n");
  EXPECT_EQ(FileBytes(folder_ / "read-only.ini"), "remember = yes\r\n");
  EXPECT_EQ(FileBytes(folder_ / "a-file"), "not a folder");
  EXPECT_EQ(NamesIn(folder_ / "a-folder.ini"), std::set<std::string>{"inside"});
}

// Two copies of the program write the file over and over while a third reads it: every read is
// one whole version or the other, never a mix or a part, and no temporary file stays.
TEST_F(SettingsFilesTest, ReadersNeverSeeATornFile) {
  constexpr int kWrites = 100;
  const std::string path = Utf8(folder_ / "pindrel.ini");
  const std::string first(64 * 1024, 'a');
  const std::string second(48 * 1024, 'b');
  ASSERT_TRUE(ReplaceWholeFile(path, first));
  std::atomic<int> writersLeft = 2;
  const auto writer = [&](const std::string& bytes) {
    for (int i = 0; i < kWrites; ++i) {
      ReplaceWholeFile(path, bytes);
    }
    --writersLeft;
  };
  std::thread one(writer, first);
  std::thread two(writer, second);
  int torn = 0;
  int reads = 0;
  while (writersLeft > 0) {
    bool missing = false;
    const std::optional<std::string> bytes = ReadWholeFile(path, missing);
    torn += bytes && *bytes != first && *bytes != second ? 1 : 0;
    reads += bytes ? 1 : 0;
  }
  one.join();
  two.join();
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_GT(reads, 0);
  EXPECT_EQ(NamesIn(folder_), std::set<std::string>{"pindrel.ini"});
}

}  // namespace
}  // namespace pindrel
