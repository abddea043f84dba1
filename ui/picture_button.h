// How a picture button behaves under the mouse, apart from any desktop: which picture it shows,
// when it holds the mouse capture, and when it reports a click. A backend feeds it the mouse
// events that reach the button, repaints when the look changes, takes or releases the capture to
// match WantsCapture(), and raises the click event when a reaction says so.
#pragma once

#include <cstdint>

namespace pindrel {

enum class ButtonLook : std::uint8_t { Normal, Hover, Pressed };

struct ButtonReaction {
  bool lookChanged = false;
  bool clicked = false;
};

class PictureButton {
 public:
  ButtonLook Look() const { return look_; }
  bool WantsCapture() const { return capture_; }

  // The mouse moved; `inside` tells whether the point belongs to the button.
  ButtonReaction OnMouseMove(bool inside, bool leftButtonHeld);
  // The left button went down; a press outside (heard through the capture) changes nothing.
  ButtonReaction OnLeftDown(bool inside);
  // The second press of a double click: not a press of its own, so the look stays.
  ButtonReaction OnLeftDoubleClick() { return {}; }
  // The left button went up; a release inside reports a click.
  ButtonReaction OnLeftUp(bool inside);

 private:
  ButtonReaction ShowLook(ButtonLook look);

  ButtonLook look_ = ButtonLook::Normal;
  bool capture_ = false;
};

}  // namespace pindrel
