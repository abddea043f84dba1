// The whole program with the user's options on the simulated desktop: each option changes what it
// names and nothing else, and the points and pauses stay those of the seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "fake/fake_desktop.h"

namespace pindrel {
namespace {

// Settings the user chose, with nothing else to say at start.
StartSettings Chosen(const Options& options) {
  StartSettings settings;
  settings.options = options;
  settings.chosen = true;
  return settings;
}

// The first pause at the default bounds and seed, as the program without options draws it.
constexpr std::int64_t kFirstPauseMs = 2641;

class ProgramOptionsTest : public ::testing::Test {
 protected:
  // Starts the program with `options`, as chosen by the user.
  void Launch(const Options& options) {
    program_.emplace(desktop, Chosen(options));
    desktop.Launch(*program_);
  }

  void MarkRange() {
    desktop.MoveCursorTo({100, 200});
    desktop.PressKey(vk::kF7);
    desktop.MoveCursorTo({300, 400});
    desktop.PressKey(vk::kF8);
  }

  FakeDesktop desktop;
  std::optional<Program> program_;
};

TEST_F(ProgramOptionsTest, AChangedKeyActsAndTheOldOneIsLeftToOtherPrograms) {
  Options options;
  options.keys[static_cast<std::size_t>(KeyAction::Start)] = {kModControl, vk::kF9};
  options.keys[static_cast<std::size_t>(KeyAction::Hide)] = {};
  Launch(options);
  desktop.PressKey(vk::kF9);
  desktop.PressKey(vk::kF4);
  EXPECT_TRUE(desktop.WindowVisible());
  desktop.AdvanceClock(kFirstPauseMs);
  EXPECT_TRUE(desktop.ClickPoints().empty());

  desktop.PressKeyWith(kModControl, vk::kF9);
  desktop.AdvanceClock(kFirstPauseMs);
  EXPECT_EQ(desktop.ClickPoints().size(), 1U);
  EXPECT_EQ(desktop.HotkeyModifiers(33003), kModControl);
}

TEST_F(ProgramOptionsTest, AQuitKeyOfTheWindowActsOnlyWhileTheWindowIsActive) {
  Options options;
  options.quitKeyScope = QuitKeyScope::Window;
  options.keys[static_cast<std::size_t>(KeyAction::Quit)] = {0, 'Q'};
  Launch(options);
  desktop.ClickOn(Control::最小化);
  desktop.PressKey('Q');
  EXPECT_TRUE(desktop.WindowAlive());

  desktop.RestoreFromTaskbar();
  desktop.PressKey('Q');
  EXPECT_EQ(desktop.ExitCode(), 0);
}

TEST_F(ProgramOptionsTest, ToggleStopsWhileClickingAndStartsAgain) {
  Options options;
  options.startKeyAction = StartKeyAction::Toggle;
  Launch(options);
  desktop.PressKey(vk::kF9);
  desktop.AdvanceClock(kFirstPauseMs);
  ASSERT_EQ(desktop.ClickPoints().size(), 1U);

  desktop.ClickOn(Control::开始模拟);
  EXPECT_EQ(desktop.TimerPeriod(Control::时钟_模拟点击), std::nullopt);
  EXPECT_EQ(desktop.Text(Control::提示标签3), "已停止点击");
  desktop.AdvanceClock(10 * kFirstPauseMs);
  EXPECT_EQ(desktop.ClickPoints().size(), 1U);

  desktop.PressKey(vk::kF9);
  EXPECT_NE(desktop.TimerPeriod(Control::时钟_模拟点击), std::nullopt);
}

// The button, the double click and the held press change how each click is made, never where
// or when: the points are the seed's, the press times the pauses'.
TEST_F(ProgramOptionsTest, ButtonDoubleClickAndHoldKeepThePointsAndPausesOfTheSeed) {
  std::vector<Point> plainPoints;
  {
    FakeDesktop plain;
    Program program(plain);
    plain.Launch(program);
    plain.MoveCursorTo({100, 200});
    plain.PressKey(vk::kF7);
    plain.MoveCursorTo({300, 400});
    plain.PressKey(vk::kF8);
    plain.PressKey(vk::kF9);
    plain.AdvanceClock(3 * kFirstPauseMs);
    plainPoints = plain.ClickPoints();
  }
  Options options;
  options.button = MouseButton::Secondary;
  options.doubleClick = true;
  options.hold = {20, 60};
  Launch(options);
  MarkRange();
  desktop.PressKey(vk::kF9);
  desktop.AdvanceClock(3 * kFirstPauseMs);

  const std::vector<ButtonEvent>& events = desktop.ButtonEvents();
  ASSERT_EQ(events.size(), 12U);
  for (std::size_t click = 0; click < 3; ++click) {
    for (std::size_t half = 0; half < 2; ++half) {
      const ButtonEvent& press = events[click * 4 + half * 2];
      const ButtonEvent& release = events[click * 4 + half * 2 + 1];
      EXPECT_EQ(press.at, plainPoints[click]);
      EXPECT_EQ(press.button, MouseButton::Secondary);
      EXPECT_EQ(press.timeMs, kFirstPauseMs * static_cast<std::int64_t>(click + 1));
      EXPECT_GE(release.timeMs - press.timeMs, 20);
      EXPECT_LE(release.timeMs - press.timeMs, 60);
    }
  }
}

TEST_F(ProgramOptionsTest, ClickingStopsAfterTheChosenClicksOrSecondsSayingWhy) {
  struct Case {
    std::int32_t clicks;
    std::int32_t seconds;
    std::size_t clicksMade;
    const char* message;
  };
  for (const Case& c : {Case{2, 0, 2, "点击次数已到，已停止"}, Case{0, 6, 2, "定时已到，已停止"}}) {
    SCOPED_TRACE(c.message);
    FakeDesktop local;
    Options options;
    options.stopAfterClicks = c.clicks;
    options.stopAfterSeconds = c.seconds;
    Program program(local, Chosen(options));
    local.Launch(program);
    local.PressKey(vk::kF9);
    local.AdvanceClock(6000);
    EXPECT_EQ(local.TimerPeriod(Control::时钟_模拟点击), std::nullopt);
    EXPECT_EQ(local.Text(Control::提示标签3), c.message);
    local.AdvanceClock(20 * kFirstPauseMs);
    EXPECT_EQ(local.ClickPoints().size(), c.clicksMade);
  }
}

// A click due just after the time is up, before the next status tick, is not made.
TEST_F(ProgramOptionsTest, AClickDueAfterTheTimeIsUpIsNotMade) {
  Options options;
  options.stopAfterSeconds = 1;
  Launch(options);
  desktop.TypeInto(Control::编辑框5, "1020");
  desktop.TypeInto(Control::编辑框6, "1020");
  desktop.AdvanceClock(50);
  // The time is up at 1050, the click is due at 1070, the next status tick comes at 1100.
  desktop.PressKey(vk::kF9);
  desktop.AdvanceClock(1030);
  EXPECT_TRUE(desktop.ClickPoints().empty());
  EXPECT_EQ(desktop.Text(Control::提示标签3), "定时已到，已停止");
}

TEST_F(ProgramOptionsTest, PushingThePointerIntoACornerOfItsMonitorStops) {
  Options options;
  options.cornerStop = true;
  Launch(options);
  desktop.SetMonitors({{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}});
  desktop.PressKey(vk::kF9);
  desktop.MoveCursorTo({1920 + 1280 - 2, 1023});  // within 2 px of the second one's corner
  desktop.AdvanceClock(100);
  EXPECT_EQ(desktop.TimerPeriod(Control::时钟_模拟点击), std::nullopt);
  EXPECT_EQ(desktop.Text(Control::提示标签3), "鼠标在屏幕角落，已停止");
}

TEST_F(ProgramOptionsTest, APointerAwayFromTheCornersOrWhereAClickPutItGoesOn) {
  Options options;
  options.cornerStop = true;
  Launch(options);
  desktop.MoveCursorTo({1919, 3});  // 3 px below the corner: not in it
  desktop.PressKey(vk::kF9);
  desktop.AdvanceClock(3 * kFirstPauseMs);
  EXPECT_EQ(desktop.ClickPoints().size(), 3U);
  EXPECT_NE(desktop.TimerPeriod(Control::时钟_模拟点击), std::nullopt);
}

TEST_F(ProgramOptionsTest, AFixedSeedReproducesAndARandomOneDiffersAtEachStart) {
  const auto firstPoint = [](const SeedChoice& seed, std::uint32_t systemDraws) {
    FakeDesktop local;
    for (std::uint32_t draw = 0; draw < systemDraws; ++draw) {
      local.SystemRandomNumber();
    }
    Options options;
    options.seed = seed;
    Program program(local, Chosen(options));
    local.Launch(program);
    local.MoveCursorTo({0, 0});
    local.PressKey(vk::kF7);
    local.MoveCursorTo({1000, 1000});
    local.PressKey(vk::kF8);
    local.PressKey(vk::kF9);
    local.AdvanceClock(10'000);
    return local.ClickPoints().front();
  };
  EXPECT_EQ(firstPoint({false, 7}, 0), firstPoint({false, 7}, 5));
  EXPECT_NE(firstPoint({false, 7}, 0), firstPoint({false, 1}, 0));
  EXPECT_NE(firstPoint({true, 1}, 0), firstPoint({true, 1}, 5));
}

TEST_F(ProgramOptionsTest, AKeyRefusedOrSharedIsNamedAndTheOthersWork) {
  Options options;
  options.keys[static_cast<std::size_t>(KeyAction::TopLeft)] = {0, vk::kF8};
  desktop.HoldKeyElsewhere(vk::kF9);
  Launch(options);
  EXPECT_EQ(desktop.Text(Control::提示标签3), "F8已被其他动作使用，取右下角无热键（另有1个）");
  desktop.MoveCursorTo({5, 6});
  desktop.PressKey(vk::kF8);
  EXPECT_EQ(desktop.Text(Control::编辑框1), "5");
}

TEST_F(ProgramOptionsTest, WithNothingChosenARefusedKeyIsLeftUnsaid) {
  desktop.HoldKeyElsewhere(vk::kF9);
  Program program(desktop);
  desktop.Launch(program);
  EXPECT_EQ(desktop.Text(Control::提示标签3), "当前未获取范围坐标，默认鼠标坐标");
}

TEST_F(ProgramOptionsTest, TextsThatNameAKeyNameTheChosenOne) {
  Options options;
  options.keys[static_cast<std::size_t>(KeyAction::BottomRight)] = {kModControl | kModAlt, 'Q'};
  options.keys[static_cast<std::size_t>(KeyAction::Hide)] = {};
  Launch(options);
  EXPECT_EQ(desktop.Text(Control::MainWindow), "PindrelV1.0（按无隐藏!按Esc停止退出）");
  EXPECT_EQ(desktop.Text(Control::提示标签9), "PindrelV1.0（按无隐藏!按Esc停止退出）");
  EXPECT_EQ(desktop.Text(Control::提示标签7), "按F7获取    pindrel.example");
  EXPECT_EQ(desktop.Text(Control::提示标签8), "按Ctrl+Alt+Q获取");

  desktop.MoveCursorTo({10, 20});
  desktop.PressKey(vk::kF7);
  EXPECT_EQ(desktop.Text(Control::提示标签3), "请按Ctrl+Alt+Q获取右下角坐标");
  desktop.MoveCursorTo({30, 40});
  desktop.PressKeyWith(kModControl | kModAlt, 'Q');
  EXPECT_EQ(desktop.Text(Control::提示标签8), "按Ctrl+Alt+Q获取（x：30 y：40）");
}

TEST_F(ProgramOptionsTest, WithTheDefaultKeysNoTextIsRewritten) {
  Launch(Options{});
  for (const Control label :
       {Control::MainWindow, Control::提示标签9, Control::提示标签7, Control::提示标签8}) {
    EXPECT_EQ(desktop.WriteCount(label), 0) << RowOf(label).nameText;
  }
}

TEST(StartButtonKeyTest, TheStartButtonIsToldOnlyOfAStartKeyOtherThanF9) {
  struct Case {
    KeyAction changed;
    KeyChord chord;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {KeyAction::Start, {kModControl, vk::kF9}, {"Ctrl+F9"}},
      {KeyAction::Start, {kModAlt | kModShift, 'Q'}, {"Alt+Shift+Q"}},
      {KeyAction::Start, {}, {""}},
      {KeyAction::Start, {0, vk::kF9}, {}},
      {KeyAction::Hide, {0, vk::kF9}, {}},
      {KeyAction::TopLeft, {kModControl, vk::kF7}, {}},
  };
  for (const Case& c : cases) {
    Options options;
    options.keys[static_cast<std::size_t>(c.changed)] = c.chord;
    FakeDesktop desktop;
    Program program(desktop, Chosen(options));
    desktop.Launch(program);
    EXPECT_EQ(desktop.StartKeyCaptions(), c.captions) << KeyChordName(c.chord);
  }
}

TEST_F(ProgramOptionsTest, TopmostKeepsTheWindowAboveOthers) {
  Options options;
  options.topmost = true;
  Launch(options);
  EXPECT_TRUE(desktop.Topmost());
}

}  // namespace
}  // namespace pindrel
