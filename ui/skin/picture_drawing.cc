// Picks the drawing for each picture of the skin.
#include "ui/skin/pictures.h"

namespace pindrel::skin {
namespace {

// The look a button picture shows, from its place after its button's normal picture.
ButtonLook LookOf(Picture picture, Picture normal) {
  return static_cast<ButtonLook>(static_cast<int>(picture) - static_cast<int>(normal));
}

}  // namespace

Canvas DrawPicture(Picture picture, Scale scale, const CaptionRenderer& captions) {
  switch (picture) {
    case Picture::Background:
      return DrawBackground(scale);
    case Picture::MinimiseNormal:
    case Picture::MinimiseHover:
    case Picture::MinimisePressed:
      return DrawMinimise(LookOf(picture, Picture::MinimiseNormal), scale);
    case Picture::CloseNormal:
    case Picture::CloseHover:
    case Picture::ClosePressed:
      return DrawClose(LookOf(picture, Picture::CloseNormal), scale);
    case Picture::StartNormal:
    case Picture::StartHover:
    case Picture::StartPressed:
      return DrawStart(LookOf(picture, Picture::StartNormal), scale, captions);
    case Picture::Icon:
      break;
  }
  return DrawIconOfSide(FileOf(Picture::Icon).width);
}

}  // namespace pindrel::skin
