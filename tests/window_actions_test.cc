#include "app/window_actions.h"

#include <gtest/gtest.h>

#include <climits>

#include "fake/program_fixture.h"

namespace pindrel {
namespace {

using WindowActionsTest = RunningProgram;

TEST_F(WindowActionsTest, F4HidesAndShowsAgain) {
  ASSERT_TRUE(desktop.WindowVisible());
  desktop.PressKey(vk::kF4);
  EXPECT_FALSE(desktop.WindowVisible());
  desktop.PressKey(vk::kF4);
  EXPECT_TRUE(desktop.WindowVisible());
  desktop.PressKey(vk::kF4);
  EXPECT_FALSE(desktop.WindowVisible());
  EXPECT_TRUE(desktop.WindowAlive());
}

TEST_F(WindowActionsTest, TheFirstShowAfterMinimisingBringsTheWindowBackMinimised) {
  desktop.ClickOn(Control::最小化);
  EXPECT_EQ(desktop.ShowCommands().back(), ShowCommand::Minimise);
  desktop.RestoreFromTaskbar();
  desktop.PressKey(vk::kF4);
  desktop.PressKey(vk::kF4);
  EXPECT_EQ(desktop.ShowCommands().back(), ShowCommand::ShowMinimised);
  EXPECT_EQ(desktop.WindowPlacement(), Placement::Minimised);

  desktop.RestoreFromTaskbar();
  desktop.PressKey(vk::kF4);
  desktop.PressKey(vk::kF4);
  EXPECT_EQ(desktop.ShowCommands().back(), ShowCommand::Show);
  EXPECT_EQ(desktop.WindowPlacement(), Placement::Normal);
}

TEST_F(WindowActionsTest, MinimisingAHiddenWindowOnlyRemembersTheState) {
  desktop.PressKey(vk::kF4);
  MainWindowState window;
  const std::size_t commands = desktop.ShowCommands().size();
  MinimiseMainWindow(desktop, window);
  EXPECT_EQ(window.DisplayState(), 2);
  EXPECT_EQ(desktop.ShowCommands().size(), commands);
}

TEST_F(WindowActionsTest, ClickingAndStatusGoOnWhileHiddenOrMinimised) {
  desktop.PressKey(vk::kF9);
  desktop.PressKey(vk::kF4);
  desktop.AdvanceClock(2641);
  desktop.PressKey(vk::kF4);
  desktop.ClickOn(Control::最小化);
  desktop.AdvanceClock(2641);
  EXPECT_EQ(desktop.ClickTimes(), (std::vector<std::int64_t>{2641, 5282}));
  EXPECT_EQ(desktop.WriteCount(Control::提示标签2), 52);
}

TEST(HideCounterTest, KeepsAlternatingPastTheLargestValue) {
  FakeDesktop desktop;
  MainWindowState window;
  std::int32_t counter = INT_MAX - 1;
  const bool expectedVisible[] = {false, true, false, true};  // INT_MAX, INT_MIN, INT_MIN + 1, ...
  for (bool visible : expectedVisible) {
    ToggleVisibility(desktop, window, counter);
    EXPECT_EQ(desktop.ShowCommands().back(), visible ? ShowCommand::Show : ShowCommand::Hide)
        << counter;
  }
  EXPECT_EQ(counter, INT_MIN + 2);
}

TEST(DisplayStateTest, WrittenValuesAreClamped) {
  MainWindowState window;
  EXPECT_EQ(window.DisplayState(), 1);
  window.SetDisplayState(-4);
  EXPECT_EQ(window.DisplayState(), 0);
  window.SetDisplayState(9);
  EXPECT_EQ(window.DisplayState(), 3);
  EXPECT_EQ(ShowCommandFor(3), ShowCommand::Maximise);
  EXPECT_EQ(ShowCommandFor(2), ShowCommand::ShowMinimised);
  EXPECT_EQ(ShowCommandFor(0), ShowCommand::Show);
}

}  // namespace
}  // namespace pindrel
