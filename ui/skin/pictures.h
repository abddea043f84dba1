// Draws each of the skin's pictures from its shapes, for a scale: every picture of a control at
// the size of the control's scaled place, its parts scaled by the same rule as the window's
// controls, and the program icon at the side it is asked for. Every picture but the icon is fully
// opaque.
#pragma once

#include "ui/picture_button.h"
#include "ui/scale.h"
#include "ui/skin.h"
#include "ui/skin/canvas.h"
#include "ui/skin/start_captions.h"

namespace pindrel::skin {

// The window's background: blue with the lighter panel the range fields sit on.
Canvas DrawBackground(Scale scale);
// The minimise button: a short white bar with softened ends.
Canvas DrawMinimise(ButtonLook look, Scale scale);
// The close button: an anti-aliased white diagonal cross.
Canvas DrawClose(ButtonLook look, Scale scale);
// The start button: a rounded plate captioned 启动 over (F9), in the captions' renderer.
Canvas DrawStart(ButtonLook look, Scale scale, const CaptionRenderer& captions);
// The program icon, a computer mouse seen from above on a transparent background, drawn for a
// square of `side` pixels.
Canvas DrawIconOfSide(int side);

// The sides of the icon files a desktop picks from (taskbar, title bar, file manager views).
inline constexpr int kIconSides[] = {16, 20, 24, 32, 40, 48, 64, 128, 256};

// `picture` drawn for `scale`; the icon at its own 32 pixels whatever the scale.
Canvas DrawPicture(Picture picture, Scale scale, const CaptionRenderer& captions);

}  // namespace pindrel::skin
