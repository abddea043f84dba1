#include "ui/scale.h"

#include <cmath>

namespace pindrel {
namespace {

// Rounds a / b half up, for b > 0 and any sign of a.
std::int64_t DivideRoundingHalfUp(std::int64_t a, std::int64_t b) {
  const std::int64_t twice = 2 * a + b;
  const std::int64_t divisor = 2 * b;
  // Floor division, so that negative coordinates (the window's children never have them, but a
  // screen left of the primary one does) round the same way as positive ones.
  return twice >= 0 ? twice / divisor : -((-twice + divisor - 1) / divisor);
}

}  // namespace

Scale Scale::FromDotsPerInch(double dotsPerInch) {
  if (!std::isfinite(dotsPerInch) || dotsPerInch < kFewestDotsPerInch ||
      dotsPerInch > kMostDotsPerInch) {
    return Scale();
  }
  return Scale(static_cast<std::int32_t>(std::lround(dotsPerInch)));
}

Scale Scale::FromDotsPerInch(std::int32_t dotsPerInch) {
  return FromDotsPerInch(static_cast<double>(dotsPerInch));
}

std::int32_t Scale::Coordinate(std::int32_t base) const {
  return static_cast<std::int32_t>(
      DivideRoundingHalfUp(static_cast<std::int64_t>(base) * dotsPerInch_, kBaseDotsPerInch));
}

[[gnu::hot]] Rect Scale::Place(Rect base) const {
  const std::int32_t left = Coordinate(base.x);
  const std::int32_t top = Coordinate(base.y);
  const std::int32_t right =
      Coordinate(static_cast<std::int32_t>(static_cast<std::int64_t>(base.x) + base.width));
  const std::int32_t bottom =
      Coordinate(static_cast<std::int32_t>(static_cast<std::int64_t>(base.y) + base.height));
  return {left, top, right - left, bottom - top};
}

std::int32_t Scale::FontHeight(std::int32_t base) const {
  return base < 0 ? -Coordinate(-base) : Coordinate(base);
}

}  // namespace pindrel
