// Notepad started on a file: the Windows folder's own, even with a notepad.exe in the current
// folder, on a path with blanks and Chinese, and left running; paths no file can have start
// nothing.
#include "platform/win32/system/text_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/win32/system/text_conversion.h"

namespace pindrel {
namespace {

std::wstring WindowsFolderNotepad() {
  std::array<wchar_t, MAX_PATH> folder{};
  const UINT length = GetWindowsDirectoryW(folder.data(), MAX_PATH);
  return std::wstring(folder.data(), length) + L"\\notepad.exe";
}

std::wstring ImageOf(HANDLE process) {
  std::array<wchar_t, 1024> image{};
  DWORD length = static_cast<DWORD>(image.size());
  QueryFullProcessImageNameW(process, 0, image.data(), &length);
  return std::wstring(image.data(), length);
}

class TextEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::array<wchar_t, MAX_PATH> temporary{};
    GetTempPathW(MAX_PATH, temporary.data());
    folder_ = std::wstring(temporary.data()) + L"pindrel editor 测试";
    CreateDirectoryW(folder_.c_str(), nullptr);
    file_ = folder_ + L"\\pindrel 设置.ini";
    const HANDLE file = CreateFileW(file_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
  }
  void TearDown() override {
    DeleteFileW(file_.c_str());
    DeleteFileW((folder_ + L"\\notepad.exe").c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  std::wstring folder_;
  std::wstring file_;
};

TEST_F(TextEditorTest, NotepadFromTheWindowsFolderOpensTheFileAndRunsOn) {
  // A program named notepad.exe in the current folder must not be the one started.
  std::array<wchar_t, MAX_PATH> self{};
  GetModuleFileNameW(nullptr, self.data(), MAX_PATH);
  ASSERT_TRUE(CopyFileW(self.data(), (folder_ + L"\\notepad.exe").c_str(), FALSE));
  std::array<wchar_t, MAX_PATH> previous{};
  GetCurrentDirectoryW(MAX_PATH, previous.data());
  SetCurrentDirectoryW(folder_.c_str());

  const UniqueKernelHandle notepad = StartNotepad(Utf8FromWide(file_));
  SetCurrentDirectoryW(previous.data());
  ASSERT_TRUE(notepad);
  EXPECT_EQ(CompareStringOrdinal(ImageOf(notepad.Get()).c_str(), -1, WindowsFolderNotepad().c_str(),
                                 -1, TRUE),
            CSTR_EQUAL)
      << Utf8FromWide(ImageOf(notepad.Get()));
  EXPECT_EQ(WaitForSingleObject(notepad.Get(), 300), static_cast<DWORD>(WAIT_TIMEOUT));
  TerminateProcess(notepad.Get(), 0);
  WaitForSingleObject(notepad.Get(), 5000);
}

TEST_F(TextEditorTest, PathsNoFileCanHaveStartNothing) {
  for (const std::string& path :
       {std::string(), std::string("C:\\a\"b.ini"), std::string("C:\\a\0b.ini", 10)}) {
    EXPECT_FALSE(StartNotepad(path)) << path;
  }
}

}  // namespace
}  // namespace pindrel
