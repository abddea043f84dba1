// The settings file and the command line as the program takes them at start, and the boxes'
// texts it remembers: what comes back after a restart, what is said of a file it cannot use, and
// what is never lost.
#include "app/start_settings.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "fake/fake_desktop.h"

namespace pindrel {
namespace {

constexpr std::string_view kPath = FakeDesktop::kSettingsPath;

class StartSettingsTest : public ::testing::Test {
 protected:
  // Starts a program on `desktop` as the command line `arguments` asks.
  void Start(std::vector<std::string_view> arguments = {}) {
    choice_ = ChooseFromCommandLine(arguments);
    ASSERT_EQ(choice_.request, CommandLineRequest::kRun);
    program_.emplace(desktop, LoadStartSettings(desktop, choice_, LineEnd::Lf));
    desktop.Launch(*program_);
  }

  FakeDesktop desktop;
  CommandLineChoice choice_;
  std::optional<Program> program_;
};

TEST_F(StartSettingsTest, WithoutFileOrOptionNothingIsChosenSaidOrWritten) {
  desktop.HoldKeyElsewhere(vk::kF9);
  Start();
  EXPECT_EQ(desktop.Text(Control::提示标签3), "当前未获取范围坐标，默认鼠标坐标");
  desktop.TypeInto(Control::编辑框5, "5");
  desktop.AdvanceClock(3000);
  desktop.PressKey(vk::kEscape);
  EXPECT_TRUE(desktop.files.empty());
}

TEST_F(StartSettingsTest, TheCommandLineWinsOverTheFileAndABadLineIsNamed) {
  desktop.files[std::string(kPath)] = "# mine\nhold = 20-30\nbogus = 1\ntopmost = yes\n";
  Start({"--topmost=no"});
  EXPECT_FALSE(desktop.Topmost());
  EXPECT_EQ(desktop.Text(Control::提示标签3), "设置文件第3行无效，已跳过");
}

TEST_F(StartSettingsTest, AFileThatCannotBeReadIsSaidAndTheDefaultsRun) {
  desktop.unreadable.insert("/elsewhere/pindrel.conf");
  Start({"--config=/elsewhere/pindrel.conf", "--remember=yes"});
  EXPECT_EQ(desktop.Text(Control::提示标签3), "无法读取设置文件，使用默认设置");
  desktop.TypeInto(Control::编辑框5, "10");
  desktop.PressKey(vk::kEscape);
  EXPECT_TRUE(desktop.files.empty()) << "a file that could not be read is never written over";
}

// Any text, of any characters, comes back as it stood; the user's own lines stay.
TEST_F(StartSettingsTest, RememberedTextsComeBackAfterARestartWithTheUsersLinesKept) {
  desktop.files[std::string(kPath)] = "; my settings\r\nremember = yes\r\n";
  Start();
  const std::string awkward = " #;=\"\\ 中文 \t";
  desktop.TypeInto(Control::编辑框1, awkward);
  desktop.TypeInto(Control::编辑框6, "");
  desktop.PressKey(vk::kEscape);
  ASSERT_EQ(desktop.ExitCode(), 0);
  const std::string written = desktop.files[std::string(kPath)];
  EXPECT_TRUE(written.starts_with("; my settings\r\nremember = yes\r\n")) << written;

  FakeDesktop again;
  again.files = desktop.files;
  const CommandLineChoice choice = ChooseFromCommandLine({});
  Program restarted(again, LoadStartSettings(again, choice, LineEnd::Lf));
  again.Launch(restarted);
  EXPECT_EQ(again.Text(Control::编辑框1), awkward);
  EXPECT_EQ(again.Text(Control::编辑框6), "");
  EXPECT_EQ(again.Text(Control::编辑框5), "2600");
}

TEST_F(StartSettingsTest, TextsAreWrittenAtMostOnceASecondWhileTheyChange) {
  Start({"--remember=yes"});
  desktop.AdvanceClock(100);
  const std::string first = desktop.files[std::string(kPath)];
  desktop.TypeInto(Control::编辑框5, "10");
  desktop.AdvanceClock(500);
  EXPECT_EQ(desktop.files[std::string(kPath)], first);
  desktop.AdvanceClock(600);
  EXPECT_NE(desktop.files[std::string(kPath)].find("interval-from = \"10\""), std::string::npos)
      << desktop.files[std::string(kPath)];
}

TEST_F(StartSettingsTest, AFileThatCannotBeWrittenIsSaidOnceAndTheProgramGoesOn) {
  desktop.files[std::string(kPath)] = "remember = yes\n";
  desktop.unwritable.insert(std::string(kPath));
  Start();
  desktop.TypeInto(Control::编辑框5, "10");
  desktop.AdvanceClock(1500);
  EXPECT_EQ(desktop.Text(Control::提示标签3), "无法保存设置文件");
  EXPECT_EQ(desktop.files[std::string(kPath)], "remember = yes\n");
  desktop.PressKey(vk::kF9);
  desktop.AdvanceClock(100);
  EXPECT_TRUE(desktop.WindowAlive());
}

}  // namespace
}  // namespace pindrel
