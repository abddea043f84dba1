// The start button: a plate with rounded corners and two captions, the key's name under the
// action's.
#include <array>
#include <string_view>

#include "tools/skin/coverage.h"
#include "tools/skin/pictures.h"

namespace pindrel::skin_tool {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 54;
constexpr double kCornerRadius = 2;

struct StartColours {
  Rgb fill;
  Rgb action;
  Rgb key;
};

constexpr std::array<StartColours, 3> kStartColours = {{
    {kWhite, {63, 127, 247}, {158, 158, 158}},
    {{117, 165, 255}, kWhite, kWhite},
    {{142, 142, 142}, kWhite, kWhite},
}};

struct CaptionBox {
  std::u32string_view text;
  int left;
  int top;
  int width;
  int height;
};

constexpr CaptionBox kActionCaption = {U"启动", 32, 12, 32, 16};
constexpr CaptionBox kKeyCaption = {U"(F9)", 37, 34, 23, 11};

void DrawCaption(Canvas& canvas, const CaptionFont& font, const CaptionBox& box, Rgb colour) {
  DrawCentred(canvas, font.RenderFitted(box.text, box.width, box.height), colour, box.left, box.top,
              box.width, box.height);
}

}  // namespace

Canvas DrawStart(ButtonLook look, const CaptionFont& font) {
  const StartColours& colours = kStartColours[static_cast<std::size_t>(look)];
  // The corners outside the curve show the window's blue, so the plate sits cleanly on it.
  Canvas canvas(kWidth, kHeight, kSkinBlue);
  FillShape(canvas, RoundedRectangle(0, 0, kWidth, kHeight, kCornerRadius), colours.fill);
  DrawCaption(canvas, font, kActionCaption, colours.action);
  DrawCaption(canvas, font, kKeyCaption, colours.key);
  return canvas;
}

}  // namespace pindrel::skin_tool
