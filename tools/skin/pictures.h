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
// The program icon: a computer mouse seen from above, on a transparent background, 32 pixels.
Canvas DrawIcon();
// The same icon drawn for a square of `side` pixels.
Canvas DrawIconOfSide(int side);

// The sides of the icon files a desktop picks from (taskbar, title bar, file manager views).
inline constexpr int kIconSides[] = {16, 20, 24, 32, 40, 48, 64, 128, 256};

Canvas DrawPicture(Picture picture, const CaptionFont& font);

}  // namespace pindrel::skin_tool
