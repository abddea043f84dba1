#include "ui/skin/start_key_caption.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "ui/skin/canvas.h"
#include "ui/skin/outline_captions.h"
#include "ui/skin/start_captions.h"
#include "ui/skin/start_colours.h"

namespace pindrel {
namespace {

// The look a start picture shows; none for a picture of another control.
std::optional<ButtonLook> StartLookOf(Picture picture) {
  if (picture < Picture::StartNormal || picture > Picture::StartPressed) {
    return std::nullopt;
  }
  return static_cast<ButtonLook>(static_cast<int>(picture) -
                                 static_cast<int>(Picture::StartNormal));
}

bool FillsItsSize(const DecodedPicture& picture) {
  return picture.width > 0 && picture.height > 0 &&
         picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height * 4;
}

}  // namespace

DecodedPicture WithStartKeyCaption(DecodedPicture today, Picture picture, Scale scale,
                                   std::string_view keyName) {
  const std::optional<ButtonLook> look = StartLookOf(picture);
  if (!look || keyName == kPicturedStartKey || !FillsItsSize(today)) {
    return today;
  }
  const skin::StartColours& colours = skin::StartColoursOf(*look);
  const int width = today.width;
  const int height = today.height;
  skin::Canvas canvas(width, height, std::move(today.pixels));
  // The skin's key caption lies inside its box, on the plate's plain fill.
  const Rect skinKeyBox = scale.Place(skin::TextOf(skin::Caption::Key).box);
  canvas.FillRectangle(skinKeyBox.x, skinKeyBox.y, skinKeyBox.x + skinKeyBox.width,
                       skinKeyBox.y + skinKeyBox.height, colours.fill);
  if (!keyName.empty()) {
    const Rect box = scale.Place(kChosenKeyBox);
    std::string caption = "(";
    caption.append(keyName).append(")");
    skin::DrawCentred(canvas,
                      skin::OutlineCaptions().RenderTextFitted(caption, box.width, box.height),
                      colours.key, box);
  }
  return {width, height, std::move(canvas).TakeBytes()};
}

}  // namespace pindrel
