#include "ui/skin/scaled_pictures.h"

#include <cstddef>

#include "ui/scaled_window.h"

namespace pindrel {
namespace {

Control ControlOf(Picture picture) {
  switch (picture) {
    case Picture::Background:
      return Control::图片框1;
    case Picture::MinimiseNormal:
    case Picture::MinimiseHover:
    case Picture::MinimisePressed:
      return Control::最小化;
    case Picture::CloseNormal:
    case Picture::CloseHover:
    case Picture::ClosePressed:
      return Control::关闭;
    case Picture::StartNormal:
    case Picture::StartHover:
    case Picture::StartPressed:
    case Picture::Icon:
      break;
  }
  return Control::开始模拟;
}

}  // namespace

DecodedPicture DrawPictureAt(Picture picture, Scale scale) {
  const Rect place = picture == Picture::Icon
                         ? Rect{0, 0, FileOf(picture).width, FileOf(picture).height}
                         : ScaledPlace(ControlOf(picture), scale);
  DecodedPicture drawn{place.width, place.height, {}};
  drawn.pixels.assign(static_cast<std::size_t>(place.width) * place.height * 4, 255);
  return drawn;
}

}  // namespace pindrel
