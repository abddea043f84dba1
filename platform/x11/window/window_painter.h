// Draws the main window: everything is composed into a back buffer the size of the window, a
// rectangle at a time from the background picture up through every control above it in stacking
// order, and then copied to the window at once, so no half-drawn state ever shows. Every place is
// the control table's at the window's scale; the fonts and pictures come made for that scale.
#pragma once

#include <X11/Xlib.h>

#include <string_view>

#include "platform/x11/edit/line_edit.h"
#include "platform/x11/session/x_resources.h"
#include "platform/x11/window/skin_fonts.h"
#include "platform/x11/window/skin_pictures.h"
#include "platform/x11/window/text_target.h"
#include "ui/control.h"
#include "ui/geometry.h"
#include "ui/picture_button.h"
#include "ui/scale.h"

namespace pindrel::x11 {

// What the window shows at the moment, as the painter reads it.
class WindowLook {
 public:
  virtual ButtonLook LookOf(Control button) const = 0;
  virtual std::string_view LabelText(Control label) const = 0;
  virtual const LineEdit& EditOf(Control box) const = 0;
  // The box shows its caret and selection: it has the focus, and the window has the keyboard.
  virtual bool ShowsFocus(Control box) const = 0;

 protected:
  ~WindowLook() = default;
};

// Where the text of an edit box lies, in window pixels: inside the box, a margin of 2 pixels at
// 96 dots per inch in from its left and right edges; the text scrolls in its width.
Rect EditTextArea(Control box, Scale scale);

class WindowPainter {
 public:
  WindowPainter(Display* display, Window window, Visual* visual, Colormap colormap, int depth,
                Scale scale, SkinFonts fonts, SkinPictures pictures);

  // Redraws `area` of the back buffer, then copies it to the window.
  void Repaint(Rect area, const WindowLook& look);
  // Copies `area` of the back buffer to the window as it is.
  void Present(Rect area);

  const SkinFonts& Fonts() const { return fonts_; }
  // Shows `decoded` for `picture` from the next repaint on; false, keeping the old picture, when
  // it cannot be put on the server.
  bool ReplacePicture(Picture picture, const DecodedPicture& decoded);

 private:
  Rect PlaceOf(Control control) const;
  void DrawControl(Control control, Rect clip, const WindowLook& look);
  void DrawPicture(Pixmap picture, Rect place, Rect clip);
  void DrawLabel(Control label, Rect clip, std::string_view text);
  void DrawEditBox(Control box, Rect clip, const LineEdit& edit, bool focused);
  void FillRect(Rect place, Rgb colour);
  void DrawText(Font font, Rgb colour, int x, int baseline, std::string_view text);
  void ClipTextTo(Rect clip);
  unsigned long PixelOf(Rgb colour) const;

  Display* display_;
  Window window_;
  Visual* visual_;
  int depth_;
  Scale scale_;
  Rect windowArea_;
  SkinFonts fonts_;
  SkinPictures pictures_;
  OwnedPixmap backBuffer_;
  OwnedGc gc_;
  TextTarget text_;
};

}  // namespace pindrel::x11
