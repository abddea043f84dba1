// The program icon: an upright capsule, the body of a computer mouse seen from above, with a slot
// for its wheel near the top.
#include <cmath>

#include "tools/skin/coverage.h"
#include "tools/skin/pictures.h"

namespace pindrel::skin_tool {
namespace {

constexpr int kSide = 32;
constexpr Rgb kBodyColour = {63, 147, 245};

}  // namespace

Canvas DrawIcon() {
  const Shape body = Capsule(16, 11, 16, 21, 9);
  const Shape wheelSlot = Capsule(16, 7.5, 16, 11.5, 1.25);
  Canvas canvas(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double coverage = CoverageOf(
          [&](double px, double py) { return body(px, py) && !wheelSlot(px, py); }, x, y);
      const auto alpha = static_cast<std::uint8_t>(std::lround(coverage * 255));
      canvas.Set(x, y, {kBodyColour.red, kBodyColour.green, kBodyColour.blue, alpha});
    }
  }
  return canvas;
}

}  // namespace pindrel::skin_tool
