#include "ui/skin/scaled_pictures.h"

#include <utility>

#include "ui/skin/outline_captions.h"
#include "ui/skin/pictures.h"

namespace pindrel {

DecodedPicture DrawPictureAt(Picture picture, Scale scale) {
  skin::Canvas canvas = skin::DrawPicture(picture, scale, skin::OutlineCaptions());
  const int width = canvas.Width();
  const int height = canvas.Height();
  return {width, height, std::move(canvas).TakeBytes()};
}

}  // namespace pindrel
