#include "platform/x11/control_stacking.h"

#include <gtest/gtest.h>

#include "ui/control_table.h"

namespace pindrel::x11 {
namespace {

TEST(ControlStacking, TopmostControlUnderAPoint) {
  struct Case {
    Point at;
    Control expected;
  };
  for (const Case& c : {
           Case{{340, 5}, Control::最小化},
           Case{{370, 5}, Control::关闭},
           Case{{300, 150}, Control::开始模拟},
           Case{{280, 70}, Control::编辑框5},
           Case{{350, 70}, Control::提示标签5},
           Case{{30, 10}, Control::提示标签9},
           Case{{100, 150}, Control::图片框1},
           Case{{420, 70}, Control::编辑框1},
           Case{{230, 250}, Control::标签1},
           Case{{-1, 5}, Control::MainWindow},
       }) {
    EXPECT_EQ(ControlAt(c.at), c.expected) << c.at.x << "," << c.at.y;
  }
}

TEST(ControlStacking, StackIsBackgroundThenPictureBoxChildrenThenWindowChildren) {
  const std::span<const Control> order = TopToBottom();
  ASSERT_EQ(order.size(), static_cast<std::size_t>(kControlCount - 2));
  EXPECT_EQ(order.front(), Control::最小化);
  EXPECT_EQ(order.back(), Control::图片框1);
  const auto position = [&](Control c) { return std::find(order.begin(), order.end(), c); };
  EXPECT_LT(position(Control::编辑框1), position(Control::关闭));
  EXPECT_LT(position(Control::关闭), position(Control::提示标签7));
  EXPECT_EQ(position(Control::时钟_提示), order.end());
}

// A label's rectangle repaints the background first, then what lies above it.
TEST(ControlStacking, OverlapsFromTheBottomUp) {
  EXPECT_EQ(OverlappingBottomUp(RowOf(Control::提示标签3).place),
            (std::vector<Control>{Control::图片框1, Control::提示标签3}));
  EXPECT_EQ(OverlappingBottomUp({330, 0, 10, 10}),
            (std::vector<Control>{Control::图片框1, Control::最小化}));
  EXPECT_EQ(OverlappingBottomUp({400, 0, 5, 5}), std::vector<Control>{});
}

TEST(ControlStacking, Intersection) {
  EXPECT_EQ(Intersection({0, 0, 10, 10}, {5, 5, 10, 10}), (Rect{5, 5, 5, 5}));
  EXPECT_TRUE(IsEmpty(Intersection({0, 0, 10, 10}, {10, 0, 5, 5})));
}

}  // namespace
}  // namespace pindrel::x11
