// The skin's pictures on the X server: each picture is decoded once from the one built into the
// program, or at a scale other than 1 drawn for that scale (on any thread: neither needs an X
// server), and kept as a server pixmap, ready to be copied into the window's back buffer.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <optional>
#include <string_view>

#include "platform/x11/session/x_resources.h"
#include "ui/scale.h"
#include "ui/skin.h"
#include "ui/skin/picture_decode.h"

namespace pindrel::x11 {

// The decoded picture built into the program; none when it cannot be decoded.
std::optional<DecodedPicture> DecodeEmbedded(Picture picture);

// Every picture of the window decoded (the icon's slot stays empty); none when one cannot be.
using DecodedSkin = std::array<DecodedPicture, kPictureCount>;
std::optional<DecodedSkin> DecodeSkin();
// Every picture of the window drawn at the size of its control at `scale` (the icon's slot stays
// empty).
DecodedSkin DrawSkin(Scale scale);
// The start key the skin's own start pictures name: for it the pictures are the skin's as they are.
inline constexpr std::string_view kOwnStartKey = "F9";

// The start button's picture `picture` at `scale` as the skin has it (decoded at 1, drawn at any
// other scale), naming the start key `keyName` (see WithStartKeyCaption), or the skin's own
// picture for kOwnStartKey; none when it cannot be decoded.
std::optional<DecodedPicture> StartPictureNaming(Picture picture, Scale scale,
                                                 std::string_view keyName);

class SkinPictures {
 public:
  // None without decoded pictures or when a picture's image cannot be made. The decoded pictures
  // are freed on return.
  static std::optional<SkinPictures> Upload(Display* display, Drawable like, Visual* visual,
                                            int depth, std::optional<DecodedSkin> decoded);

  Pixmap Get(Picture picture) const { return pixmaps_[static_cast<std::size_t>(picture)].Get(); }
  // Puts `decoded` on the server in place of `picture`; false, keeping the old one, when its image
  // cannot be made.
  bool Replace(Display* display, Drawable like, Visual* visual, int depth, Picture picture,
               const DecodedPicture& decoded);

 private:
  std::array<OwnedPixmap, kPictureCount> pixmaps_;
};

}  // namespace pindrel::x11
