#include "ui/picture_button.h"

namespace pindrel {

ButtonReaction PictureButton::ShowLook(ButtonLook look) {
  const bool changed = look != look_;
  look_ = look;
  return {.lookChanged = changed};
}

ButtonReaction PictureButton::OnMouseMove(bool inside, bool leftButtonHeld) {
  if (inside) {
    capture_ = true;
    return ShowLook(leftButtonHeld ? ButtonLook::Pressed : ButtonLook::Hover);
  }
  if (!leftButtonHeld) {
    capture_ = false;
  }
  return ShowLook(ButtonLook::Normal);
}

ButtonReaction PictureButton::OnLeftDown(bool inside) {
  if (!inside) {
    return {};
  }
  capture_ = true;
  return ShowLook(ButtonLook::Pressed);
}

ButtonReaction PictureButton::OnLeftUp(bool inside) {
  capture_ = false;
  if (!inside) {
    return {};
  }
  ButtonReaction reaction = ShowLook(ButtonLook::Normal);
  reaction.clicked = true;
  return reaction;
}

}  // namespace pindrel
