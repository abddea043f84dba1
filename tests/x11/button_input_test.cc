#include "platform/x11/window/button_input.h"

#include <gtest/gtest.h>

#include "ui/control_table.h"

namespace pindrel::x11 {
namespace {

constexpr Point kOnStart = {300, 150};
constexpr Point kOnStartToo = {301, 151};
constexpr Point kOnBackground = {100, 150};
constexpr Point kOnLabel = {50, 107};  // 提示标签3
constexpr Point kOnMinimise = {340, 5};
constexpr Point kOnClose = {370, 5};

int Clicks(const std::vector<ButtonChange>& changes, Control button) {
  int clicks = 0;
  for (const ButtonChange& change : changes) {
    clicks += change.button == button && change.reaction.clicked ? 1 : 0;
  }
  return clicks;
}

TEST(ButtonInput, HoverPressReleaseClicksOnce) {
  ButtonInput input;
  input.OnMotion(kOnStart, false);
  EXPECT_EQ(input.LookOf(Control::开始模拟), ButtonLook::Hover);
  input.OnLeftDown(kOnStart, 1000);
  EXPECT_EQ(input.LookOf(Control::开始模拟), ButtonLook::Pressed);
  EXPECT_EQ(Clicks(input.OnLeftUp(kOnStart), Control::开始模拟), 1);
  EXPECT_EQ(input.LookOf(Control::开始模拟), ButtonLook::Normal);
}

TEST(ButtonInput, ReleaseOffTheButtonReportsNothingAndComingBackDoes) {
  ButtonInput input;
  input.OnMotion(kOnStart, false);
  input.OnLeftDown(kOnStart, 1000);
  input.OnMotion(kOnBackground, true);
  EXPECT_EQ(input.LookOf(Control::开始模拟), ButtonLook::Normal);
  EXPECT_EQ(Clicks(input.OnLeftUp(kOnBackground), Control::开始模拟), 0);

  input.OnMotion(kOnStart, false);
  input.OnLeftDown(kOnStart, 3000);
  input.OnMotion(kOnBackground, true);
  input.OnMotion(kOnStart, true);
  EXPECT_EQ(input.LookOf(Control::开始模拟), ButtonLook::Pressed);
  EXPECT_EQ(Clicks(input.OnLeftUp(kOnStart), Control::开始模拟), 1);
}

TEST(ButtonInput, PressOnALabelThenOntoTheButtonClicksOnRelease) {
  ButtonInput input;
  EXPECT_TRUE(input.OnLeftDown(kOnLabel, 1000).empty());
  input.OnMotion(kOnStart, true);
  EXPECT_EQ(input.LookOf(Control::开始模拟), ButtonLook::Pressed);
  EXPECT_EQ(Clicks(input.OnLeftUp(kOnStart), Control::开始模拟), 1);
}

TEST(ButtonInput, DoubleClickReportsTwoClicksAndSecondPressKeepsTheLook) {
  ButtonInput input;
  input.OnMotion(kOnStart, false);
  input.OnLeftDown(kOnStart, 1000);
  int clicks = Clicks(input.OnLeftUp(kOnStart), Control::开始模拟);
  EXPECT_TRUE(input.OnLeftDown(kOnStartToo, 1200).empty());
  EXPECT_EQ(input.LookOf(Control::开始模拟), ButtonLook::Normal);
  clicks += Clicks(input.OnLeftUp(kOnStartToo), Control::开始模拟);
  EXPECT_EQ(clicks, 2);
  // Long after, a press is a press again.
  input.OnLeftDown(kOnStart, 5000);
  EXPECT_EQ(input.LookOf(Control::开始模拟), ButtonLook::Pressed);
}

TEST(ButtonInput, MovingBetweenAdjacentButtonsHandsTheHoverOver) {
  ButtonInput input;
  input.OnMotion(kOnMinimise, false);
  input.OnMotion(kOnClose, false);
  EXPECT_EQ(input.LookOf(Control::最小化), ButtonLook::Normal);
  EXPECT_EQ(input.LookOf(Control::关闭), ButtonLook::Hover);
  input.OnLeave();
  EXPECT_EQ(input.LookOf(Control::关闭), ButtonLook::Normal);
}

// At scale 2 the start button covers (540, 252) to (731, 359): a click there is its click, and one
// at its place of scale 1, now the background, is nobody's.
TEST(ButtonInput, HitAreasAreTheScaledPlaces) {
  struct Case {
    Point at;
    int clicks;
  };
  for (const Case& c : {Case{{540, 252}, 1}, Case{{731, 359}, 1}, Case{{539, 300}, 0},
                        Case{{600, 360}, 0}, Case{kOnStart, 0}}) {
    ButtonInput input(Scale::FromDotsPerInch(192));
    input.OnMotion(c.at, false);
    input.OnLeftDown(c.at, 1000);
    EXPECT_EQ(Clicks(input.OnLeftUp(c.at), Control::开始模拟), c.clicks) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace pindrel::x11
