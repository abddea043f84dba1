// The background and the two buttons of the window's title area. Their straight edges are scaled
// by the window's rule, so they stay on whole pixels at every scale; the cross is drawn from its
// shape for the scale.
#include <array>
#include <cmath>

#include "ui/scaled_window.h"
#include "ui/skin/pictures.h"
#include "ui/skin/shape_fill.h"

namespace pindrel::skin {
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

// Both diagonals of a square, each a stroke 3 tenths of the side thick, cut off square by the
// square's edges.
struct DiagonalCross {
  double left;
  double top;
  double side;
  double halfStroke;

  bool Contains(double x, double y) const {
    if (x < left || x > left + side || y < top || y > top + side) {
      return false;
    }
    const double u = x - left;
    const double v = y - top;
    const double reach = halfStroke * std::sqrt(2.0);
    return std::abs(u - v) <= reach || std::abs(u + v - side) <= reach;
  }

  Overlap OverlapOf(int x, int y) const {
    if (x + 1 <= left || x >= left + side || y + 1 <= top || y >= top + side) {
      return Overlap::Outside;
    }
    // Distances from the pixel's centre to the two strokes' centre lines.
    const double u = x + 0.5 - left;
    const double v = y + 0.5 - top;
    const double falling = std::abs(u - v) / std::sqrt(2.0);
    const double rising = std::abs(u + v - side) / std::sqrt(2.0);
    if (falling > halfStroke + kHalfDiagonal && rising > halfStroke + kHalfDiagonal) {
      return Overlap::Outside;
    }
    // Each stroke cut by the square is convex.
    const bool inSquare = x >= left && x + 1 <= left + side && y >= top && y + 1 <= top + side;
    const bool inOneStroke = StrokeHoldsSquare(x, y, 1) || StrokeHoldsSquare(x, y, -1);
    return inSquare && inOneStroke ? Overlap::Inside : Overlap::Edge;
  }

 private:
  // Whether the falling (direction 1) or the rising (direction -1) stroke contains the whole
  // square of pixel (x, y).
  bool StrokeHoldsSquare(int x, int y, int direction) const {
    const double reach = halfStroke * std::sqrt(2.0);
    for (const int cornerY : {y, y + 1}) {
      for (const int cornerX : {x, x + 1}) {
        const double u = cornerX - left;
        const double v = cornerY - top;
        const double offset = direction > 0 ? u - v : u + v - side;
        if (std::abs(offset) > reach) {
          return false;
        }
      }
    }
    return true;
  }
};

std::size_t IndexOf(ButtonLook look) {
  return static_cast<std::size_t>(look);
}

Canvas CanvasFor(Control control, Scale scale, Rgb fill) {
  const Rect place = ScaledPlace(control, scale);
  return Canvas(place.width, place.height, fill);
}

}  // namespace

Canvas DrawBackground(Scale scale) {
  Canvas canvas = CanvasFor(Control::图片框1, scale, kSkinBlue);
  const Rect panel = scale.Place({17, 28, 231, 161});
  canvas.FillRectangle(panel.x, panel.y, panel.x + panel.width, panel.y + panel.height, kPanel);
  return canvas;
}

Canvas DrawMinimise(ButtonLook look, Scale scale) {
  const MinimiseColours& colours = kMinimiseColours[IndexOf(look)];
  Canvas canvas = CanvasFor(Control::最小化, scale, colours.fill);
  // The bar's ends are softened by one pixel at every scale, as an edge is anti-aliased.
  const Rect bar = scale.Place({8, 9, 10, 2});
  const int right = bar.x + bar.width;
  const int bottom = bar.y + bar.height;
  canvas.FillRectangle(bar.x, bar.y, right, bottom, kWhite);
  canvas.FillRectangle(bar.x - 1, bar.y, bar.x, bottom, colours.softEnd);
  canvas.FillRectangle(right, bar.y, right + 1, bottom, colours.softEnd);
  return canvas;
}

Canvas DrawClose(ButtonLook look, Scale scale) {
  Canvas canvas = CanvasFor(Control::关闭, scale, kCloseFills[IndexOf(look)]);
  // The square from (8, 5) with a side of 10, its left and right edges on whole pixels.
  const Rect square = scale.Place({8, 5, 10, 10});
  const double side = square.width;
  const DiagonalCross cross{static_cast<double>(square.x), static_cast<double>(square.y), side,
                            side * 3 / 20};
  FillShape(canvas, cross, kWhite);
  return canvas;
}

}  // namespace pindrel::skin
