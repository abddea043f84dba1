#include "app/program.h"

#include <gtest/gtest.h>

#include "fake/program_fixture.h"

namespace pindrel {
namespace {

class ProgramTest : public ProgramOnDesktop, public ::testing::Test {};

TEST_F(ProgramTest, AWholeSessionFromStartToEsc) {
  desktop.Launch(program);
  EXPECT_EQ(desktop.WindowOrigin(), (Point{766, 433}));
  EXPECT_TRUE(desktop.WindowVisible());

  PressAt(vk::kF7, {100, 200});
  PressAt(vk::kF8, {300, 400});
  EXPECT_EQ(desktop.Text(Control::提示标签3), "范围获取成功，请启动");
  desktop.PressKey(vk::kF9);
  desktop.AdvanceClock(3 * 2641);
  EXPECT_EQ(desktop.ClickPoints(), (std::vector<Point>{{276, 303}, {269, 274}, {146, 221}}));
  EXPECT_EQ(desktop.ClickTimes(), (std::vector<std::int64_t>{2641, 5282, 7923}));

  desktop.PressKey(vk::kF4);
  EXPECT_FALSE(desktop.WindowVisible());
  desktop.PressKey(vk::kF4);
  EXPECT_TRUE(desktop.WindowVisible());

  EXPECT_EQ(desktop.ExitCode(), std::nullopt);
  desktop.PressKey(vk::kEscape);
  EXPECT_FALSE(desktop.WindowAlive());
  EXPECT_EQ(desktop.ExitCode(), 0);
}

TEST_F(ProgramTest, StartsWithTheInitialTextsAndShowsTheWindowOnce) {
  desktop.Launch(program);
  struct InitialText {
    Control control;
    const char* text;
  };
  for (const InitialText& expected : {
           InitialText{Control::提示标签9, "PindrelV1.0（按F4隐藏!按Esc停止退出）"},
           InitialText{Control::提示标签8, "按F8获取"},
           InitialText{Control::提示标签7, "按F7获取    pindrel.example"},
           InitialText{Control::提示标签6, "毫秒"},
           InitialText{Control::提示标签5, "毫秒"},
           InitialText{Control::提示标签4, "点击速度区间："},
           InitialText{Control::编辑框6, "3900"},
           InitialText{Control::编辑框5, "2600"},
           InitialText{Control::提示标签3, "当前未获取范围坐标，默认鼠标坐标"},
           InitialText{Control::提示标签2, ""},
           InitialText{Control::提示标签1, ""},
           InitialText{Control::编辑框1, ""},
           InitialText{Control::编辑框2, ""},
           InitialText{Control::编辑框3, ""},
           InitialText{Control::编辑框4, ""},
       }) {
    EXPECT_EQ(desktop.Text(expected.control), expected.text) << RowOf(expected.control).nameText;
  }
  EXPECT_EQ(desktop.Text(Control::MainWindow), "PindrelV1.0（按F4隐藏!按Esc停止退出）");
  EXPECT_EQ(desktop.ShowCommands(), std::vector<ShowCommand>{ShowCommand::Show});
  EXPECT_EQ(desktop.TimerPeriod(Control::时钟_提示), 100);
  EXPECT_EQ(desktop.TimerPeriod(Control::时钟_模拟点击), std::nullopt);
}

TEST_F(ProgramTest, AWindowThatCannotBeCreatedIsFatal) {
  desktop.FailWindowCreation();
  desktop.Launch(program);
  EXPECT_EQ(desktop.ExitCode(), -1);
  EXPECT_TRUE(desktop.FatalMessage().has_value());
  EXPECT_TRUE(desktop.ShowCommands().empty());
}

TEST_F(ProgramTest, EscTwiceDestroysOnce) {
  desktop.Launch(program);
  desktop.PressKey(vk::kF9);
  desktop.AdvanceClock(50);
  program.OnEvent(Control::MainWindow, ControlEvent::DestroyMessage, 0, 0);  // stray, unmarked
  EXPECT_TRUE(desktop.WindowAlive());

  desktop.PostToWindow(desktop.HandleOf(Control::MainWindow), {kHotkeyMessage, 33004});
  desktop.PostToWindow(desktop.HandleOf(Control::MainWindow), {kHotkeyMessage, 33004});
  desktop.Pump();
  EXPECT_FALSE(desktop.WindowAlive());
  EXPECT_EQ(desktop.ExitCode(), 0);
}

TEST_F(ProgramTest, HandlersBetweenTheCloseRequestAndItsMessageFindTheWindowIntact) {
  desktop.Launch(program);
  desktop.MoveCursorTo({7, 8});
  desktop.PostToWindow(desktop.HandleOf(Control::MainWindow), {kHotkeyMessage, 33004});
  desktop.PostToWindow(desktop.HandleOf(Control::MainWindow), {kHotkeyMessage, 33001});
  desktop.Pump();
  EXPECT_EQ(desktop.Text(Control::编辑框1), "7");
  EXPECT_EQ(desktop.ExitCode(), 0);
}

TEST_F(ProgramTest, TheCloseButtonEndsTheProgram) {
  desktop.Launch(program);
  desktop.ClickOn(Control::关闭);
  EXPECT_EQ(desktop.ExitCode(), 0);
}

TEST_F(ProgramTest, EscWhileHiddenEndsTheProgram) {
  desktop.Launch(program);
  desktop.PressKey(vk::kF4);
  desktop.PressKey(vk::kEscape);
  EXPECT_EQ(desktop.ExitCode(), 0);
}

TEST_F(ProgramTest, WithoutTheEscHotkeyEscClosesTheWindowOnlyWhileActive) {
  desktop.HoldKeyElsewhere(vk::kEscape);  // another copy runs while this one starts
  desktop.Launch(program);
  desktop.PressKey(vk::kEscape);
  EXPECT_TRUE(desktop.WindowAlive());

  desktop.ReleaseKeyElsewhere(vk::kEscape);  // the other copy has ended
  desktop.ClickOn(Control::最小化);
  desktop.PressKey(vk::kEscape);
  EXPECT_TRUE(desktop.WindowAlive());

  desktop.RestoreFromTaskbar();
  desktop.PressKey(vk::kEscape);
  EXPECT_EQ(desktop.ExitCode(), 0);
}

TEST_F(ProgramTest, ASecondCopyGetsNoHotkeysButKeepsRunning) {
  desktop.HoldKeyElsewhere(vk::kF4);
  desktop.HoldKeyElsewhere(vk::kF7);
  desktop.HoldKeyElsewhere(vk::kF8);
  desktop.HoldKeyElsewhere(vk::kF9);
  desktop.HoldKeyElsewhere(vk::kEscape);
  desktop.Launch(program);
  // The refused keys' identifiers are used up but not kept: their messages do nothing.
  desktop.MoveCursorTo({1, 2});
  for (std::uintptr_t identifier = 33001; identifier <= 33005; ++identifier) {
    desktop.PostToWindow(desktop.HandleOf(Control::MainWindow), {kHotkeyMessage, identifier});
  }
  desktop.Pump();
  EXPECT_EQ(desktop.Text(Control::编辑框1), "");
  EXPECT_TRUE(desktop.WindowVisible());
  EXPECT_TRUE(desktop.WindowAlive());
  desktop.ClickOn(Control::开始模拟);
  desktop.AdvanceClock(2641);
  EXPECT_EQ(desktop.ClickTimes().size(), 1u);
}

TEST_F(ProgramTest, AClickThatLandsOnTheCloseButtonEndsTheProgram) {
  desktop.Launch(program);
  const Point close = {766 + 361 + 5, 433 + 5};
  desktop.TypeInto(Control::编辑框1, std::to_string(close.x));
  desktop.TypeInto(Control::编辑框2, std::to_string(close.y));
  desktop.TypeInto(Control::编辑框3, std::to_string(close.x));
  desktop.TypeInto(Control::编辑框4, std::to_string(close.y));
  desktop.PressKey(vk::kF9);
  desktop.AdvanceClock(2641);
  EXPECT_EQ(desktop.ClickPoints(), std::vector<Point>{close});
  EXPECT_EQ(desktop.ExitCode(), 0);
}

}  // namespace
}  // namespace pindrel
