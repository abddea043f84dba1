// The program icon: an upright capsule, the body of a computer mouse seen from above, with a slot
// for its wheel near the top. One shape description, laid out on a 32-unit square, is drawn afresh
// for every icon size, so each size gets its own anti-aliasing rather than a scaled bitmap.
#include <algorithm>
#include <cmath>

#include "ui/skin/pictures.h"
#include "ui/skin/shapes.h"

namespace pindrel::skin {
namespace {

constexpr double kDesignSide = 32;
constexpr Rgb kBodyColour = {63, 147, 245};

// The body and the wheel slot as edges on the 32-unit design square.
struct IconOutline {
  double bodyLeft = 7;
  double bodyRight = 25;
  double bodyTop = 2;
  double bodyBottom = 30;
  double slotTop = 6.25;
  double slotBottom = 12.75;
  double slotWidth = 2.5;
};

// Below this side the slot's edges are moved onto whole pixels, so that the slot of a 16-pixel
// icon is a crisp two-pixel line rather than a few half-transparent columns.
constexpr int kSmallestUnalignedSide = 32;

// The outline laid out for a `side`-pixel icon, centred. The body's edges always fall on whole
// pixels (on the design square they already do). At small sides the slot's width is rounded to an
// even number of pixels, at least two, so that both of its edges land on whole pixels beside the
// centre line, and its ends are rounded to whole pixels as well.
IconOutline OutlineFor(int side) {
  const double scale = side / kDesignSide;
  const IconOutline design;
  IconOutline outline;
  outline.bodyLeft = std::round(design.bodyLeft * scale);
  outline.bodyRight = side - outline.bodyLeft;
  outline.bodyTop = std::round(design.bodyTop * scale);
  outline.bodyBottom = side - outline.bodyTop;
  if (side >= kSmallestUnalignedSide) {
    outline.slotTop = design.slotTop * scale;
    outline.slotBottom = design.slotBottom * scale;
    outline.slotWidth = design.slotWidth * scale;
    return outline;
  }
  outline.slotWidth = std::max(2.0, 2 * std::round(design.slotWidth * scale / 2));
  outline.slotTop = std::round(design.slotTop * scale);
  outline.slotBottom =
      std::max(outline.slotTop + outline.slotWidth, std::round(design.slotBottom * scale));
  return outline;
}

// The body with the wheel slot cut out of it.
struct IconShape {
  Capsule body;
  Capsule wheelSlot;

  bool Contains(double x, double y) const {
    return body.Contains(x, y) && !wheelSlot.Contains(x, y);
  }

  Overlap OverlapOf(int x, int y) const {
    const Overlap inBody = body.OverlapOf(x, y);
    const Overlap inSlot = wheelSlot.OverlapOf(x, y);
    if (inBody == Overlap::Outside || inSlot == Overlap::Inside) {
      return Overlap::Outside;
    }
    return inBody == Overlap::Inside && inSlot == Overlap::Outside ? Overlap::Inside
                                                                   : Overlap::Edge;
  }
};

IconShape ShapeOf(const IconOutline& outline) {
  const double centreX = (outline.bodyLeft + outline.bodyRight) / 2;
  const double bodyRadius = (outline.bodyRight - outline.bodyLeft) / 2;
  const double slotRadius = outline.slotWidth / 2;
  return {
      {centreX, outline.bodyTop + bodyRadius, centreX, outline.bodyBottom - bodyRadius, bodyRadius},
      {centreX, outline.slotTop + slotRadius, centreX, outline.slotBottom - slotRadius,
       slotRadius}};
}

}  // namespace

Canvas DrawIconOfSide(int side) {
  const IconShape shape = ShapeOf(OutlineFor(side));
  Canvas canvas(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const auto alpha = static_cast<std::uint8_t>(std::lround(CoverageOf(shape, x, y) * 255));
      canvas.Set(x, y, {kBodyColour.red, kBodyColour.green, kBodyColour.blue, alpha});
    }
  }
  return canvas;
}

}  // namespace pindrel::skin
