// Where a painter's texts go: a drawable (a window's or menu's back buffer) as a render picture
// for the carried glyphs, and as an Xft drawable for characters from the desktop's font, made only
// when such a character is first drawn. Both draw inside the same clip.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrender.h>

#include <optional>

#include "platform/x11/session/x_resources.h"
#include "ui/geometry.h"

namespace pindrel::x11 {

class TextTarget {
 public:
  TextTarget(Display* display, Drawable drawable, Visual* visual, Colormap colormap);
  ~TextTarget();
  TextTarget(const TextTarget&) = delete;
  TextTarget& operator=(const TextTarget&) = delete;

  // Texts drawn from now on show only inside `clip`.
  void Clip(Rect clip);
  ::Picture RenderPicture() const { return picture_; }
  // The Xft drawable, made the first time, with the library opened by then.
  XftDraw* Xft(const XftLibrary& xft);

 private:
  Display* display_;
  Drawable drawable_;
  Visual* visual_;
  Colormap colormap_;
  ::Picture picture_;
  std::optional<XRectangle> clip_;
  OwnedXftDraw xft_;
};

}  // namespace pindrel::x11
