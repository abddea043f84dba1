#include "platform/x11/window/control_stacking.h"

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
    EXPECT_EQ(ControlAt(c.at, Scale()), c.expected) << c.at.x << "," << c.at.y;
  }
}

// At a scale the places are the scaled ones, edges included: 最小化 (335..360 at 1) and 关闭
// (361..386) still share their edge, at 1.5 between 541 and 542, at 2 between 721 and 722.
TEST(ControlStacking, ScaledPlacesDecideWhatLiesUnderAPoint) {
  struct Case {
    std::int32_t dotsPerInch;
    Point at;
    Control expected;
  };
  for (const Case& c : {
           Case{144, {502, 0}, Control::图片框1},    Case{144, {503, 0}, Control::最小化},
           Case{144, {541, 29}, Control::最小化},    Case{144, {542, 0}, Control::关闭},
           Case{144, {580, 29}, Control::关闭},      Case{144, {580, 30}, Control::图片框1},
           Case{144, {581, 0}, Control::MainWindow}, Case{144, {405, 189}, Control::开始模拟},
           Case{144, {404, 189}, Control::图片框1},  Case{144, {548, 269}, Control::开始模拟},
           Case{144, {549, 269}, Control::图片框1},  Case{192, {670, 0}, Control::最小化},
           Case{192, {721, 39}, Control::最小化},    Case{192, {722, 0}, Control::关闭},
           Case{192, {773, 427}, Control::图片框1},  Case{192, {774, 427}, Control::MainWindow},
           Case{192, {540, 122}, Control::编辑框5},  Case{192, {539, 122}, Control::图片框1},
           Case{192, {600, 300}, Control::开始模拟}, Case{120, {337, 158}, Control::图片框1},
           Case{120, {338, 158}, Control::开始模拟},
       }) {
    EXPECT_EQ(ControlAt(c.at, Scale::FromDotsPerInch(c.dotsPerInch)), c.expected)
        << c.dotsPerInch << " dpi at " << c.at.x << "," << c.at.y;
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
  EXPECT_EQ(OverlappingBottomUp(RowOf(Control::提示标签3).place, Scale()),
            (std::vector<Control>{Control::图片框1, Control::提示标签3}));
  EXPECT_EQ(OverlappingBottomUp({330, 0, 10, 10}, Scale()),
            (std::vector<Control>{Control::图片框1, Control::最小化}));
  EXPECT_EQ(OverlappingBottomUp({400, 0, 5, 5}, Scale()), std::vector<Control>{});
}

// A scaled label's repaint takes in what lies beneath its scaled place, and nothing of the
// controls that only touch it: 提示标签5 (340, 64, 32 × 16) sits right of 编辑框5 (270..331) and
// above 提示标签6, at every scale.
TEST(ControlStacking, ScaledOverlapsFromTheBottomUp) {
  for (const std::int32_t dotsPerInch : {96, 120, 144, 168, 192, 240}) {
    const Scale scale = Scale::FromDotsPerInch(dotsPerInch);
    EXPECT_EQ(OverlappingBottomUp(scale.Place(RowOf(Control::提示标签5).place), scale),
              (std::vector<Control>{Control::图片框1, Control::提示标签5}))
        << dotsPerInch;
    EXPECT_EQ(OverlappingBottomUp(scale.Place({330, 0, 10, 10}), scale),
              (std::vector<Control>{Control::图片框1, Control::最小化}))
        << dotsPerInch;
  }
  const Scale twice = Scale::FromDotsPerInch(192);
  EXPECT_EQ(OverlappingBottomUp({773, 0, 1, 1}, twice),
            (std::vector<Control>{Control::图片框1, Control::关闭}));
  EXPECT_EQ(OverlappingBottomUp({774, 0, 5, 5}, twice), std::vector<Control>{});
}

TEST(ControlStacking, Intersection) {
  EXPECT_EQ(Intersection({0, 0, 10, 10}, {5, 5, 10, 10}), (Rect{5, 5, 5, 5}));
  EXPECT_TRUE(IsEmpty(Intersection({0, 0, 10, 10}, {10, 0, 5, 5})));
}

}  // namespace
}  // namespace pindrel::x11
