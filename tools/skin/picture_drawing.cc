// Picks the drawing for each picture of the skin.
#include <stdexcept>

#include "tools/skin/pictures.h"

namespace pindrel::skin_tool {
namespace {

// The look a button picture shows, from its place after its button's normal picture.
ButtonLook LookOf(Picture picture, Picture normal) {
  return static_cast<ButtonLook>(static_cast<int>(picture) - static_cast<int>(normal));
}

}  // namespace

Canvas DrawPicture(Picture picture, const CaptionFont& font) {
  switch (picture) {
    case Picture::Background:
      return DrawBackground();
    case Picture::MinimiseNormal:
    case Picture::MinimiseHover:
    case Picture::MinimisePressed:
      return DrawMinimise(LookOf(picture, Picture::MinimiseNormal));
    case Picture::CloseNormal:
    case Picture::CloseHover:
    case Picture::ClosePressed:
      return DrawClose(LookOf(picture, Picture::CloseNormal));
    case Picture::StartNormal:
    case Picture::StartHover:
    case Picture::StartPressed:
      return DrawStart(LookOf(picture, Picture::StartNormal), font);
    case Picture::Icon:
      return DrawIcon();
  }
  throw std::invalid_argument("not a picture of the skin");
}

}  // namespace pindrel::skin_tool
