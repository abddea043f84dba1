// The start button: a plate with rounded corners and two captions, the key's name under the
// action's.
#include "ui/scaled_window.h"
#include "ui/skin/pictures.h"
#include "ui/skin/shapes.h"
#include "ui/skin/start_colours.h"

namespace pindrel::skin {
namespace {

constexpr double kCornerRadius = 2;

void DrawCaption(Canvas& canvas, const CaptionRenderer& captions, Caption caption, Scale scale,
                 Rgb colour) {
  const Rect box = scale.Place(TextOf(caption).box);
  DrawCentred(canvas, captions.RenderFitted(caption, box.width, box.height), colour, box);
}

}  // namespace

Canvas DrawStart(ButtonLook look, Scale scale, const CaptionRenderer& captions) {
  const StartColours& colours = StartColoursOf(look);
  const Rect place = ScaledPlace(Control::开始模拟, scale);
  // The corners outside the curve show the window's blue, so the plate sits cleanly on it.
  Canvas canvas(place.width, place.height, kSkinBlue);
  const double radius = kCornerRadius * scale.DotsPerInch() / Scale::kBaseDotsPerInch;
  FillShape(canvas,
            RoundedRectangle{0, 0, static_cast<double>(place.width),
                             static_cast<double>(place.height), radius},
            colours.fill);
  DrawCaption(canvas, captions, Caption::Action, scale, colours.action);
  DrawCaption(canvas, captions, Caption::Key, scale, colours.key);
  return canvas;
}

void DrawCentred(Canvas& canvas, const TextCoverage& text, Rgb colour, Rect box) {
  const int textLeft = box.x + (box.width - text.width) / 2;
  const int textTop = box.y + (box.height - text.height) / 2;
  for (int y = 0; y < text.height; ++y) {
    for (int x = 0; x < text.width; ++x) {
      const std::uint8_t value = text.At(x, y);
      if (value != 0) {
        canvas.Blend(textLeft + x, textTop + y, colour, value / 255.0);
      }
    }
  }
}

}  // namespace pindrel::skin
