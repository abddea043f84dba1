// The skin's pictures on the X server: each picture built into the program is decoded once and
// kept as a server pixmap, ready to be copied into the window's back buffer.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <optional>

#include "platform/x11/x_resources.h"
#include "ui/skin.h"
#include "ui/skin/picture_decode.h"

namespace pindrel::x11 {

// The decoded picture built into the program; none when it cannot be decoded.
std::optional<DecodedPicture> DecodeEmbedded(Picture picture);

class SkinPictures {
 public:
  // None when a picture cannot be decoded.
  static std::optional<SkinPictures> Load(Display* display, Drawable like, Visual* visual,
                                          int depth);

  Pixmap Get(Picture picture) const { return pixmaps_[static_cast<std::size_t>(picture)].Get(); }

 private:
  std::array<OwnedPixmap, kPictureCount> pixmaps_;
};

}  // namespace pindrel::x11
