// The settings menu on the simulated desktop: it shows the state the program is in, a choice
// applies at once and reaches the settings file only while the program remembers its settings,
// and a new key is taken from the next key pressed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/start_settings.h"
#include "fake/fake_desktop.h"

namespace pindrel {
namespace {

constexpr std::string_view kPath = FakeDesktop::kSettingsPath;

const MenuItem* Find(const std::vector<MenuItem>& items, std::string_view text) {
  for (const MenuItem& item : items) {
    if (item.text == text) {
      return &item;
    }
  }
  return nullptr;
}

class ProgramMenuTest : public ::testing::Test {
 protected:
  // Starts the program as the user would, with the settings file as `files` has it.
  void Start() {
    program_.emplace(desktop, LoadStartSettings(desktop, ChooseFromCommandLine({}), LineEnd::Lf));
    desktop.Launch(*program_);
  }

  void Choose(std::initializer_list<std::string_view> path) {
    desktop.RequestMenu({500, 400});
    desktop.ChooseMenuItem(path);
  }

  // The item of the menu opened now, by the texts of its path.
  const MenuItem& Item(std::initializer_list<std::string_view> path) {
    desktop.RequestMenu({500, 400});
    const std::vector<MenuItem>* items = &desktop.OpenMenu()->items;
    const MenuItem* item = nullptr;
    for (const std::string_view text : path) {
      item = Find(*items, text);
      EXPECT_NE(item, nullptr) << text;
      if (item == nullptr) {
        static const MenuItem kNone;
        return kNone;
      }
      items = &item->submenu;
    }
    shown_ = *item;
    desktop.DismissMenu();
    return shown_;
  }

  std::string File() const {
    const auto file = desktop.files.find(kPath);
    return file == desktop.files.end() ? std::string() : file->second;
  }

  FakeDesktop desktop;
  std::optional<Program> program_;
  MenuItem shown_;
};

TEST_F(ProgramMenuTest, TheMenuShowsTheStateTheProgramIsIn) {
  desktop.files[std::string(kPath)] = "hold = 30-70\nbutton = secondary\nstart-key = Ctrl+F9\n";
  Start();
  desktop.RequestMenu({700, 300});
  ASSERT_TRUE(desktop.OpenMenu());
  EXPECT_EQ(desktop.MenuPlace(), (Point{700, 300}));
  desktop.DismissMenu();

  EXPECT_EQ(Item({"快捷键", "启动"}).hint, "Ctrl+F9");
  EXPECT_EQ(Item({"快捷键", "退出"}).hint, "Esc");
  EXPECT_TRUE(Item({"鼠标按键", "右键"}).marked);
  EXPECT_FALSE(Item({"鼠标按键", "左键"}).marked);
  EXPECT_EQ(Item({"按住时长", "30–70 毫秒"}).mark, MenuMark::Radio);
  EXPECT_TRUE(Item({"按住时长", "30–70 毫秒"}).marked);
  EXPECT_FALSE(Item({"按住时长", "立即松开"}).marked);
  EXPECT_TRUE(Item({"点击次数上限", "不限"}).marked);
  EXPECT_EQ(Item({"双击"}).mark, MenuMark::Check);
  EXPECT_FALSE(Item({"双击"}).marked);
}

// Each kind of item applies at once, clicking going on; nothing is written while the program does
// not remember its settings.
TEST_F(ProgramMenuTest, AChoiceAppliesAtOnceAndIsNotWrittenWithoutRemembering) {
  Start();
  desktop.PressKey(vk::kF9);
  Choose({"鼠标按键", "右键"});
  Choose({"窗口置顶"});
  Choose({"启动键再按停止"});
  desktop.AdvanceClock(3000);
  ASSERT_FALSE(desktop.ButtonEvents().empty());
  EXPECT_EQ(desktop.ButtonEvents().front().button, MouseButton::Secondary);
  EXPECT_TRUE(desktop.Topmost());
  EXPECT_TRUE(Item({"窗口置顶"}).marked);

  desktop.PressKey(vk::kF9);  // toggles now
  EXPECT_EQ(desktop.TimerPeriod(Control::时钟_模拟点击), std::nullopt);
  EXPECT_FALSE(desktop.files.contains(kPath));

  Choose({"点击次数上限", "10"});
  EXPECT_TRUE(Item({"点击次数上限", "10"}).marked);
  EXPECT_FALSE(desktop.files.contains(kPath));
}

TEST_F(ProgramMenuTest, RememberingWritesEveryChoiceAndForgettingIsWrittenToo) {
  desktop.files[std::string(kPath)] = "# mine\nhold = 30-70\n";
  Start();
  Choose({"记住设置"});
  EXPECT_EQ(File(), "# mine\nhold = 30-70\nremember = yes\n");
  Choose({"定时停止", "5 分钟"});
  Choose({"双击"});
  EXPECT_EQ(File(),
            "# mine\nhold = 30-70\nremember = yes\nstop-after-seconds = 300\n"
            "double-click = yes\n");
  desktop.TypeInto(Control::编辑框5, "777");
  desktop.AdvanceClock(2000);
  EXPECT_NE(File().find("interval-from = \"777\""), std::string::npos);

  Choose({"记住设置"});
  EXPECT_NE(File().find("remember = no\n"), std::string::npos);
  Choose({"双击"});
  EXPECT_NE(File().find("double-click = yes\n"), std::string::npos);
}

TEST_F(ProgramMenuTest, ASettingsFileThatCannotBeReadIsNeverOverwritten) {
  desktop.files[std::string(kPath)] = "remember = yes\n";
  desktop.unreadable.insert(std::string(kPath));
  Start();
  Choose({"记住设置"});
  Choose({"记住设置"});
  EXPECT_EQ(desktop.Text(Control::提示标签3), "无法保存设置文件");
  EXPECT_EQ(File(), "remember = yes\n");
}

TEST_F(ProgramMenuTest, TheNextKeyPressedBecomesTheActionsKey) {
  desktop.files[std::string(kPath)] = "remember = yes\n";
  Start();
  Choose({"快捷键", "启动"});
  EXPECT_EQ(desktop.Text(Control::提示标签3), "请按新的启动键，Esc 取消");
  desktop.PressKeyWith(kModControl, 'K');
  EXPECT_FALSE(desktop.TakingKeys());
  EXPECT_EQ(desktop.Text(Control::提示标签3), "启动键改为 Ctrl+K");
  EXPECT_EQ(desktop.StartKeyCaptions().back(), "Ctrl+K");
  EXPECT_NE(File().find("start-key = Ctrl+K\n"), std::string::npos);

  desktop.PressKey(vk::kF9);
  EXPECT_EQ(desktop.TimerPeriod(Control::时钟_模拟点击), std::nullopt);
  desktop.PressKeyWith(kModControl, 'K');
  EXPECT_NE(desktop.TimerPeriod(Control::时钟_模拟点击), std::nullopt);

  Choose({"快捷键", "取左上角"});
  desktop.PressKey('P');
  EXPECT_TRUE(desktop.Text(Control::提示标签7).starts_with("按P获取"));
  desktop.MoveCursorTo({12, 34});
  desktop.PressKey('P');
  EXPECT_EQ(desktop.Text(Control::编辑框1), "12");

  Choose({"快捷键", "恢复默认"});
  EXPECT_EQ(desktop.StartKeyCaptions().back(), "F9");
  EXPECT_TRUE(desktop.Text(Control::提示标签7).starts_with("按F7获取"));
  EXPECT_EQ(Item({"快捷键", "启动"}).hint, "F9");
}

// Esc cancels even as the quit key, the key pressed does not act, and a key another
// action has or another program holds is refused with the old key kept.
TEST_F(ProgramMenuTest, AKeyThatCannotBeTakenLeavesTheOldOne) {
  struct Case {
    std::uint32_t modifiers;
    std::uint32_t key;
    const char* said;
  };
  for (const Case& c : {Case{0, vk::kEscape, "已取消，启动键仍为 F9"},
                        Case{0, vk::kF7, "F7 已是取左上角的键，未更改"},
                        Case{kModAlt, vk::kF4, "Alt+F4 被其他程序占用，未更改"},
                        Case{0, 0, "这个键不能用作快捷键，未更改"}}) {
    SCOPED_TRACE(c.said);
    FakeDesktop local;
    local.HoldKeyElsewhere(vk::kF4);
    Program program(local, LoadStartSettings(local, ChooseFromCommandLine({}), LineEnd::Lf));
    local.Launch(program);
    local.RequestMenu({0, 0});
    local.ChooseMenuItem({"快捷键", "启动"});
    local.PressKeyWith(c.modifiers, c.key);
    EXPECT_TRUE(local.WindowAlive());
    EXPECT_EQ(local.Text(Control::编辑框1), "");
    EXPECT_EQ(local.Text(Control::提示标签3), c.said);
    local.PressKey(vk::kF9);
    EXPECT_NE(local.TimerPeriod(Control::时钟_模拟点击), std::nullopt);
  }
}

// Esc closes the open menu, never the program; the other keys and the clicking go on.
TEST_F(ProgramMenuTest, EscClosesTheMenuAndTheOtherKeysGoOn) {
  Start();
  desktop.RequestMenu({10, 10});
  desktop.PressKey(vk::kF9);
  desktop.AdvanceClock(3000);
  EXPECT_EQ(desktop.ClickPoints().size(), 1U);
  desktop.PressKey(vk::kEscape);
  EXPECT_FALSE(desktop.OpenMenu());
  EXPECT_TRUE(desktop.WindowAlive());
  desktop.PressKey(vk::kEscape);
  EXPECT_EQ(desktop.ExitCode(), 0);
}

TEST_F(ProgramMenuTest, OpeningTheSettingsFileWritesAListOfEveryOptionFirst) {
  Start();
  Choose({"打开设置文件"});
  EXPECT_EQ(desktop.FilesInEditor(), std::vector<std::string>{std::string(kPath)});
  EXPECT_NE(File().find("# seed"), std::string::npos);

  desktop.files[std::string(kPath)] = "topmost = yes\n";
  desktop.FailEditor();
  Choose({"打开设置文件"});
  EXPECT_EQ(desktop.Text(Control::提示标签3), "无法打开设置文件");
  EXPECT_EQ(File(), "topmost = yes\n");
}

}  // namespace
}  // namespace pindrel
