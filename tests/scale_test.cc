#include "ui/scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/control_table.h"
#include "ui/scaled_window.h"

namespace pindrel {
namespace {

TEST(ScaleTest, DesktopValuesOutsideTheUsableRangeMeanOne) {
  for (const double reported :
       {0.0, -96.0, -0.5, 47.4, 480.6, 1e9, -1e9, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    EXPECT_TRUE(Scale::FromDotsPerInch(reported).IsOne()) << reported;
  }
  for (const std::int32_t reported :
       {0, -1, -192, 47, 481, std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min()}) {
    EXPECT_TRUE(Scale::FromDotsPerInch(reported).IsOne()) << reported;
  }
  EXPECT_EQ(Scale::FromDotsPerInch(143.6).DotsPerInch(), 144);
  EXPECT_EQ(Scale::FromDotsPerInch(48).DotsPerInch(), 48);
  EXPECT_EQ(Scale::FromDotsPerInch(480).DotsPerInch(), 480);
}

TEST(ScaleTest, CoordinatesRoundHalfUpOnBothSidesOfZero) {
  struct Case {
    std::int32_t dotsPerInch;
    std::int32_t base;
    std::int32_t scaled;
  };
  for (const Case& c :
       {Case{96, 387, 387}, Case{120, 387, 484}, Case{144, 387, 581}, Case{168, 387, 677},
        Case{192, 387, 774}, Case{120, 2, 3}, Case{120, 6, 8}, Case{144, 1, 2}, Case{144, -1, -1},
        Case{120, -2, -2}, Case{120, -6, -7}, Case{100, 12, 13}, Case{480, -3, -15}}) {
    EXPECT_EQ(Scale::FromDotsPerInch(c.dotsPerInch).Coordinate(c.base), c.scaled)
        << c.dotsPerInch << " dpi, " << c.base;
  }
  EXPECT_EQ(Scale::FromDotsPerInch(144).FontHeight(-12), -18);
  EXPECT_EQ(Scale::FromDotsPerInch(120).FontHeight(-14), -18);
  EXPECT_EQ(Scale::FromDotsPerInch(120).FontHeight(14), 18);
}

TEST(ScaleTest, RectanglesScaleByTheirEdges) {
  const Scale scale = Scale::FromDotsPerInch(120);
  // 270 → 337.5 → 338 and 366 → 457.5 → 458: the start button is 120 wide here, as is 96 alone.
  EXPECT_EQ(scale.Place({270, 126, 96, 54}), (Rect{338, 158, 120, 67}));
  // 335 → 418.75 → 419 and 361 → 451.25 → 451: 32 wide, one less than 26 × 1.25 rounded.
  EXPECT_EQ(scale.Place({335, 0, 26, 20}), (Rect{419, 0, 32, 25}));
}

// Every pair of controls on one parent: touching edges stay touching and no gap turns into an
// overlap, at every whole scale a desktop may report.
TEST(ScaleTest, LayoutKeepsWhichControlsTouchAndWhichOverlap) {
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  const auto touch = [](const Rect& a, const Rect& b) {
    return a.x + a.width == b.x || b.x + b.width == a.x || a.y + a.height == b.y ||
           b.y + b.height == a.y;
  };
  for (std::int32_t dpi = Scale::kFewestDotsPerInch; dpi <= Scale::kMostDotsPerInch; ++dpi) {
    const Scale scale = Scale::FromDotsPerInch(dpi);
    for (const ControlRow& a : kControlTable) {
      for (const ControlRow& b : kControlTable) {
        if (a.name == b.name || a.parent != b.parent || a.kind == ControlKind::Timer ||
            b.kind == ControlKind::Timer) {
          continue;
        }
        const Rect scaledA = ScaledPlace(a.name, scale);
        const Rect scaledB = ScaledPlace(b.name, scale);
        EXPECT_EQ(overlap(scaledA, scaledB), overlap(a.place, b.place))
            << dpi << " dpi: " << a.nameText << ", " << b.nameText;
        if (touch(a.place, b.place)) {
          EXPECT_TRUE(touch(scaledA, scaledB))
              << dpi << " dpi: " << a.nameText << ", " << b.nameText;
        }
      }
    }
  }
}

TEST(ScaleTest, OneIsTheControlTableItself) {
  for (const ControlRow& row : kControlTable) {
    EXPECT_EQ(ScaledPlace(row.name, Scale()), row.place) << row.nameText;
  }
  EXPECT_EQ(ScaledPlace(Control::MainWindow, Scale()), (Rect{0, 0, 387, 214}));
  EXPECT_EQ(CentredWindowOrigin(1024, 768, Scale()), CentredWindowOrigin(1024, 768));
}

TEST(ScaleTest, TheScaledWindowIsCentredAtItsOwnSize) {
  EXPECT_EQ(ScaledPlace(Control::MainWindow, Scale::FromDotsPerInch(192)), (Rect{0, 0, 774, 428}));
  EXPECT_EQ(CentredWindowOrigin(1920, 1080, Scale::FromDotsPerInch(192)), (Point{573, 326}));
  EXPECT_EQ(CentredWindowOrigin(1920, 1080, Scale::FromDotsPerInch(144)), (Point{669, 379}));
}

}  // namespace
}  // namespace pindrel
