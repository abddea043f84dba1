#include "platform/x11/window/text_target.h"

#include <algorithm>

namespace pindrel::x11 {

namespace {

XRectangle ToXRectangle(Rect clip) {
  return {static_cast<short>(clip.x), static_cast<short>(clip.y),
          static_cast<unsigned short>(std::max(clip.width, 0)),
          static_cast<unsigned short>(std::max(clip.height, 0))};
}

}  // namespace

TextTarget::TextTarget(Display* display, Drawable drawable, Visual* visual, Colormap colormap)
    : display_(display),
      drawable_(drawable),
      visual_(visual),
      colormap_(colormap),
      picture_(XRenderCreatePicture(display, drawable, XRenderFindVisualFormat(display, visual), 0,
                                    nullptr)) {}

TextTarget::~TextTarget() {
  if (picture_ != None) {
    XRenderFreePicture(display_, picture_);
  }
}

[[gnu::hot]] void TextTarget::Clip(Rect clip) {
  XRectangle rectangle = ToXRectangle(clip);
  clip_ = rectangle;
  if (picture_ != None) {
    XRenderSetPictureClipRectangles(display_, picture_, 0, 0, &rectangle, 1);
  }
  if (xft_) {
    DesktopFontLibrary()->drawSetClipRectangles(xft_.Get(), 0, 0, &rectangle, 1);
  }
}

XftDraw* TextTarget::Xft(const XftLibrary& xft) {
  if (!xft_) {
    xft_ = OwnedXftDraw(display_, xft.drawCreate(display_, drawable_, visual_, colormap_));
    if (xft_ && clip_) {
      xft.drawSetClipRectangles(xft_.Get(), 0, 0, &*clip_, 1);
    }
  }
  return xft_.Get();
}

}  // namespace pindrel::x11
