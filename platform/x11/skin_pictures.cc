#include "platform/x11/skin_pictures.h"

#include <X11/Xutil.h>

#include <cstdlib>

#include "platform/x11/pixel_format.h"
#include "ui/skin/embedded_pictures.h"

namespace pindrel::x11 {

namespace {

// The picture as an image of the visual's format; every pixel is opaque, so alpha is dropped.
XImage* ImageOf(Display* display, Visual* visual, int depth, const DecodedPicture& picture) {
  XImage* image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                               static_cast<unsigned>(picture.width),
                               static_cast<unsigned>(picture.height), 32, 0);
  if (image == nullptr) {
    return nullptr;
  }
  image->data = static_cast<char*>(
      std::malloc(static_cast<std::size_t>(image->bytes_per_line) * picture.height));
  if (image->data == nullptr) {
    XDestroyImage(image);
    return nullptr;
  }
  const ChannelMasks masks = {visual->red_mask, visual->green_mask, visual->blue_mask};
  for (std::int32_t y = 0; y < picture.height; ++y) {
    for (std::int32_t x = 0; x < picture.width; ++x) {
      const std::uint8_t* bgra =
          &picture
               .pixels[(static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x)) *
                       4];
      XPutPixel(image, x, y, PackPixel({bgra[2], bgra[1], bgra[0]}, masks));
    }
  }
  return image;
}

}  // namespace

std::optional<DecodedPicture> DecodeEmbedded(Picture picture) {
  return DecodePicture(EmbeddedPicture(picture));
}

std::optional<SkinPictures> SkinPictures::Load(Display* display, Drawable like, Visual* visual,
                                               int depth) {
  SkinPictures pictures;
  const GC gc = DefaultGC(display, DefaultScreen(display));
  for (const PictureFile& file : kPictureFiles) {
    if (file.picture == Picture::Icon) {
      continue;
    }
    const std::optional<DecodedPicture> decoded = DecodeEmbedded(file.picture);
    if (!decoded) {
      return std::nullopt;
    }
    XImage* image = ImageOf(display, visual, depth, *decoded);
    if (image == nullptr) {
      return std::nullopt;
    }
    OwnedPixmap pixmap(display, XCreatePixmap(display, like, static_cast<unsigned>(decoded->width),
                                              static_cast<unsigned>(decoded->height),
                                              static_cast<unsigned>(depth)));
    XPutImage(display, pixmap.Get(), gc, image, 0, 0, 0, 0, static_cast<unsigned>(decoded->width),
              static_cast<unsigned>(decoded->height));
    XDestroyImage(image);
    pictures.pixmaps_[static_cast<std::size_t>(file.picture)] = std::move(pixmap);
  }
  return pictures;
}

}  // namespace pindrel::x11
