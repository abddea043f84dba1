// The mouse as the three picture buttons hear it. The X server gives the window the pointer
// events, with an implicit grab while a button is held; this routes each event to the picture
// button that should hear it: the one holding the capture, else the one under the pointer, as a
// desktop with mouse capture would. Positions are window coordinates, in the window's device
// pixels: each button's hit area is its place at the window's scale.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/x11/window/double_click.h"
#include "ui/control.h"
#include "ui/geometry.h"
#include "ui/picture_button.h"
#include "ui/scale.h"

namespace pindrel::x11 {

struct ButtonChange {
  Control button;
  ButtonReaction reaction;
};

class ButtonInput {
 public:
  ButtonInput() = default;
  explicit ButtonInput(Scale scale) : scale_(scale) {}

  std::vector<ButtonChange> OnMotion(Point at, bool leftHeld);
  std::vector<ButtonChange> OnLeftDown(Point at, unsigned long timeMs);
  std::vector<ButtonChange> OnLeftUp(Point at);
  // The pointer left the window without a button held.
  std::vector<ButtonChange> OnLeave();

  ButtonLook LookOf(Control button) const;
  static bool IsPictureButton(Control control);

 private:
  PictureButton& StateOf(Control button);
  std::optional<Control> ButtonAt(Point at) const;
  bool IsInside(Control button, Point at) const;
  void Note(Control button, ButtonReaction reaction, std::vector<ButtonChange>& changes);

  Scale scale_;
  std::array<PictureButton, 3> buttons_;
  std::optional<Control> captured_;
  DoubleClickDetector doubleClicks_;
};

}  // namespace pindrel::x11
