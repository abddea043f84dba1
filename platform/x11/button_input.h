// The mouse as the three picture buttons hear it. The X server gives the window the pointer
// events, with an implicit grab while a button is held; this routes each event to the picture
// button that should hear it: the one holding the capture, else the one under the pointer, as a
// desktop with mouse capture would. Positions are window coordinates.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/x11/double_click.h"
#include "ui/control.h"
#include "ui/geometry.h"
#include "ui/picture_button.h"

namespace pindrel::x11 {

struct ButtonChange {
  Control button;
  ButtonReaction reaction;
};

class ButtonInput {
 public:
  std::vector<ButtonChange> OnMotion(Point at, bool leftHeld);
  std::vector<ButtonChange> OnLeftDown(Point at, unsigned long timeMs);
  std::vector<ButtonChange> OnLeftUp(Point at);
  // The pointer left the window without a button held.
  std::vector<ButtonChange> OnLeave();

  ButtonLook LookOf(Control button) const;
  static bool IsPictureButton(Control control);

 private:
  PictureButton& StateOf(Control button);
  void Note(Control button, ButtonReaction reaction, std::vector<ButtonChange>& changes);

  std::array<PictureButton, 3> buttons_;
  std::optional<Control> captured_;
  DoubleClickDetector doubleClicks_;
};

}  // namespace pindrel::x11
