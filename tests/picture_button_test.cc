#include "ui/picture_button.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

constexpr bool kInside = true;
constexpr bool kOutside = false;
constexpr bool kHeld = true;
constexpr bool kUp = false;

TEST(PictureButtonTest, HoverThenClickReportsOneClickOnRelease) {
  PictureButton button;
  EXPECT_TRUE(button.OnMouseMove(kInside, kUp).lookChanged);
  EXPECT_EQ(button.Look(), ButtonLook::Hover);
  EXPECT_TRUE(button.WantsCapture());

  EXPECT_FALSE(button.OnLeftDown(kInside).clicked);
  EXPECT_EQ(button.Look(), ButtonLook::Pressed);

  const ButtonReaction release = button.OnLeftUp(kInside);
  EXPECT_TRUE(release.clicked);
  EXPECT_EQ(button.Look(), ButtonLook::Normal);
  EXPECT_FALSE(button.WantsCapture());
}

TEST(PictureButtonTest, LeavingWhilePressedKeepsCaptureAndReleaseOutsideIsNoClick) {
  PictureButton button;
  button.OnLeftDown(kInside);
  button.OnMouseMove(kOutside, kHeld);
  EXPECT_EQ(button.Look(), ButtonLook::Normal);
  EXPECT_TRUE(button.WantsCapture());

  EXPECT_FALSE(button.OnLeftUp(kOutside).clicked);
  EXPECT_FALSE(button.WantsCapture());
}

TEST(PictureButtonTest, ComingBackBeforeReleasingShowsPressedAndClicks) {
  PictureButton button;
  button.OnLeftDown(kInside);
  button.OnMouseMove(kOutside, kHeld);
  button.OnMouseMove(kInside, kHeld);
  EXPECT_EQ(button.Look(), ButtonLook::Pressed);
  EXPECT_TRUE(button.OnLeftUp(kInside).clicked);
}

TEST(PictureButtonTest, EnteringWithTheButtonHeldSincePressElsewhereClicksOnRelease) {
  PictureButton button;
  button.OnMouseMove(kInside, kHeld);
  EXPECT_EQ(button.Look(), ButtonLook::Pressed);
  EXPECT_TRUE(button.OnLeftUp(kInside).clicked);
}

TEST(PictureButtonTest, LeavingWithoutButtonReleasesCapture) {
  PictureButton button;
  button.OnMouseMove(kInside, kUp);
  button.OnMouseMove(kOutside, kUp);
  EXPECT_EQ(button.Look(), ButtonLook::Normal);
  EXPECT_FALSE(button.WantsCapture());
}

TEST(PictureButtonTest, PassingOverWithButtonHeldElsewhereDoesNotKeepCaptureItNeverHad) {
  PictureButton button;
  button.OnMouseMove(kOutside, kHeld);
  EXPECT_FALSE(button.WantsCapture());
}

TEST(PictureButtonTest, DoubleClickReportsTwoClicksWithoutASecondPressedLook) {
  PictureButton button;
  int clicks = 0;
  button.OnLeftDown(kInside);
  clicks += button.OnLeftUp(kInside).clicked;
  EXPECT_FALSE(button.OnLeftDoubleClick().lookChanged);
  EXPECT_EQ(button.Look(), ButtonLook::Normal);
  clicks += button.OnLeftUp(kInside).clicked;
  EXPECT_EQ(clicks, 2);
}

TEST(PictureButtonTest, PressOutsideHeardThroughCaptureChangesNothing) {
  PictureButton button;
  button.OnMouseMove(kInside, kUp);
  EXPECT_FALSE(button.OnLeftDown(kOutside).lookChanged);
  EXPECT_EQ(button.Look(), ButtonLook::Hover);
}

}  // namespace
}  // namespace pindrel
