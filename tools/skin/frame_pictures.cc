// The background and the two buttons of the window's title area.
#include <array>
#include <cmath>

#include "tools/skin/coverage.h"
#include "tools/skin/pictures.h"

namespace pindrel::skin_tool {
namespace {

constexpr Rgb kPanel = {138, 177, 250};
constexpr Rgb kGreyFill = {142, 142, 142};

struct MinimiseColours {
  Rgb fill;
  Rgb softEnd;
};

constexpr std::array<MinimiseColours, 3> kMinimiseColours = {{
    {kSkinBlue, {208, 223, 253}},
    {{117, 165, 255}, {221, 233, 255}},
    {kGreyFill, {227, 227, 227}},
}};

constexpr std::array<Rgb, 3> kCloseFills = {kSkinBlue, {255, 97, 97}, kGreyFill};

constexpr int kButtonWidth = 26;
constexpr int kButtonHeight = 20;

void FillRectangle(Canvas& canvas, int left, int top, int right, int bottom, Rgb colour) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      canvas.Set(x, y, {colour.red, colour.green, colour.blue, 255});
    }
  }
}

// The cross fills the 10 × 10 square from (8, 5) to (18, 15): both of its diagonals, each as a
// stroke 3 pixels thick, cut off square by the edges of the square.
bool InsideCross(double x, double y) {
  constexpr double kLeft = 8;
  constexpr double kTop = 5;
  constexpr double kSide = 10;
  constexpr double kHalfStroke = 1.5;
  if (x < kLeft || x > kLeft + kSide || y < kTop || y > kTop + kSide) {
    return false;
  }
  const double u = x - kLeft;
  const double v = y - kTop;
  const double reach = kHalfStroke * std::sqrt(2.0);
  return std::abs(u - v) <= reach || std::abs(u + v - kSide) <= reach;
}

std::size_t IndexOf(ButtonLook look) {
  return static_cast<std::size_t>(look);
}

}  // namespace

Canvas DrawBackground() {
  Canvas canvas(387, 214, kSkinBlue);
  FillRectangle(canvas, 17, 28, 247, 188, kPanel);
  return canvas;
}

Canvas DrawMinimise(ButtonLook look) {
  const MinimiseColours& colours = kMinimiseColours[IndexOf(look)];
  Canvas canvas(kButtonWidth, kButtonHeight, colours.fill);
  FillRectangle(canvas, 8, 9, 17, 10, kWhite);
  FillRectangle(canvas, 7, 9, 7, 10, colours.softEnd);
  FillRectangle(canvas, 18, 9, 18, 10, colours.softEnd);
  return canvas;
}

Canvas DrawClose(ButtonLook look) {
  Canvas canvas(kButtonWidth, kButtonHeight, kCloseFills[IndexOf(look)]);
  FillShape(canvas, InsideCross, kWhite);
  return canvas;
}

}  // namespace pindrel::skin_tool
