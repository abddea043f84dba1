#include "ui/control_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace pindrel {
namespace {

TEST(ControlTableTest, RowsFollowTheControlNamesInOrder) {
  for (std::size_t i = 0; i < kControlTable.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kControlTable[i].name), i);
    EXPECT_EQ(ControlIdentifier(kControlTable[i].name), static_cast<int>(i) + 1);
  }
  EXPECT_EQ(ControlIdentifier(Control::最小化), 1);
  EXPECT_EQ(ControlIdentifier(Control::图片框1), 22);
}

TEST(ControlTableTest, RangeFieldsAndReceiverLieOutOfSightYetVisible) {
  for (Control hidden : {Control::编辑框1, Control::编辑框2, Control::编辑框3, Control::编辑框4}) {
    EXPECT_GE(RowOf(hidden).place.x, kMainWindow.width);
    EXPECT_TRUE(RowOf(hidden).visible);
  }
  EXPECT_GE(RowOf(Control::标签1).place.y, kMainWindow.height);
  EXPECT_TRUE(RowOf(Control::标签1).visible);
}

TEST(ControlTableTest, OnlyTheTimersAreInvisibleAndOnlyTheStatusTimerRuns) {
  for (const ControlRow& row : kControlTable) {
    EXPECT_EQ(row.visible, row.kind != ControlKind::Timer) << row.nameText;
    EXPECT_EQ(row.tabStop, row.kind == ControlKind::EditBox) << row.nameText;
  }
  EXPECT_EQ(RowOf(Control::时钟_提示).initialPeriodMs, 100);
  EXPECT_EQ(RowOf(Control::时钟_模拟点击).initialPeriodMs, 0);
}

TEST(ControlTableTest, ChildrenOfThePictureBoxFromTopToBottom) {
  std::vector<Control> children;
  for (const ControlRow& row : kControlTable) {
    if (row.parent == Control::图片框1) {
      children.push_back(row.name);
    }
  }
  EXPECT_EQ(children, (std::vector<Control>{Control::关闭, Control::提示标签7, Control::提示标签6,
                                            Control::提示标签1, Control::开始模拟}));
}

TEST(ControlTableTest, TabVisitsTheSixBoxesAndComesBack) {
  const std::vector<Control> expected = {Control::编辑框2, Control::编辑框4, Control::编辑框3,
                                         Control::编辑框5, Control::编辑框6, Control::编辑框1};
  std::vector<Control> visited;
  Control focus = TabCycle().front();
  EXPECT_EQ(focus, Control::编辑框1);
  for (int press = 0; press < 6; ++press) {
    focus = NextTabStop(focus);
    visited.push_back(focus);
  }
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(PreviousTabStop(Control::编辑框1), Control::编辑框6);
  EXPECT_EQ(PreviousTabStop(Control::编辑框5), Control::编辑框3);
  EXPECT_EQ(NextTabStop(Control::开始模拟), Control::编辑框1);
}

TEST(ControlTableTest, WindowIsCentredWithTruncatingDivision) {
  EXPECT_EQ(CentredWindowOrigin(1920, 1080), (Point{766, 433}));
  EXPECT_EQ(CentredWindowOrigin(300, 300).x, -43);
}

TEST(ControlTableTest, SevenEventsAreBound) {
  EXPECT_EQ(BoundHandler(Control::标签1, ControlEvent::Feedback), Handler::DispatchHotkey);
  EXPECT_EQ(BoundHandler(Control::开始模拟, ControlEvent::Click), Handler::StartClicking);
  EXPECT_EQ(BoundHandler(Control::时钟_模拟点击, ControlEvent::Periodic), Handler::ClickTick);
  EXPECT_FALSE(BoundHandler(Control::提示标签3, ControlEvent::Click));
  EXPECT_FALSE(BoundHandler(Control::编辑框1, ControlEvent::Feedback));
}

}  // namespace
}  // namespace pindrel
