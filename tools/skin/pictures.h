// Draws each of the skin's pictures from scratch. Sizes match kPictureFiles; every picture but
// the icon is fully opaque.
#pragma once

#include "tools/skin/canvas.h"
#include "tools/skin/caption_font.h"
#include "ui/picture_button.h"
#include "ui/skin.h"

namespace pindrel::skin_tool {

// The window's background: blue with the lighter panel the range fields sit on.
Canvas DrawBackground();
// The minimise button: a short white bar with softened ends.
Canvas DrawMinimise(ButtonLook look);
// The close button: an anti-aliased white diagonal cross.
Canvas DrawClose(ButtonLook look);
// The start button: a rounded plate captioned 启动 over (F9).
Canvas DrawStart(ButtonLook look, const CaptionFont& font);
// The program icon: a computer mouse seen from above, on a transparent background.
Canvas DrawIcon();

Canvas DrawPicture(Picture picture, const CaptionFont& font);

}  // namespace pindrel::skin_tool
