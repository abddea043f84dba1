#include "platform/x11/window/skin_pictures.h"

#include <X11/Xutil.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/x11/window/pixel_format.h"
#include "ui/skin/embedded_pictures.h"
#include "ui/skin/scaled_pictures.h"
#include "ui/skin/start_key_caption.h"

namespace pindrel::x11 {

namespace {

// Each 8-bit channel value already scaled and shifted into the visual's pixel, so packing a pixel
// is three look-ups.
class ChannelTables {
 public:
  explicit ChannelTables(const Visual* visual) {
    for (unsigned value = 0; value < 256; ++value) {
      const auto v = static_cast<std::uint8_t>(value);
      red_[value] = PackPixel({v, 0, 0}, {visual->red_mask, 0, 0});
      green_[value] = PackPixel({0, v, 0}, {0, visual->green_mask, 0});
      blue_[value] = PackPixel({0, 0, v}, {0, 0, visual->blue_mask});
    }
  }

  unsigned long Pack(const std::uint8_t* bgra) const {
    return red_[bgra[2]] | green_[bgra[1]] | blue_[bgra[0]];
  }

 private:
  std::array<unsigned long, 256> red_;
  std::array<unsigned long, 256> green_;
  std::array<unsigned long, 256> blue_;
};

// Whether the image's pixels are laid out as the decoded ones, B, G, R and a fourth byte, as on
// the usual 24-bit visual: the picture's rows are then the image's rows as they are (the fourth
// byte, alpha, is opaque, and a 24-bit visual has no bits for it anyway).
bool TakesDecodedLayout(const XImage* image, const Visual* visual) {
  return image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
         visual->red_mask == 0xFF0000 && visual->green_mask == 0x00FF00 &&
         visual->blue_mask == 0x0000FF;
}

// The picture as an image of the visual's format; every pixel is opaque, so alpha is dropped. A
// 32-bit image in the host's byte order, the usual one, takes its pixels as plain words; any other
// layout goes through XPutPixel, a function call per pixel.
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
  if (TakesDecodedLayout(image, visual)) {
    for (std::int32_t y = 0; y < picture.height; ++y) {
      std::memcpy(image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                  &picture.pixels[static_cast<std::size_t>(y) * picture.width * 4],
                  static_cast<std::size_t>(picture.width) * 4);
    }
    return image;
  }
  const ChannelTables tables(visual);
  const bool wordPixels =
      image->bits_per_pixel == 32 &&
      image->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
  for (std::int32_t y = 0; y < picture.height; ++y) {
    const std::uint8_t* bgra = &picture.pixels[static_cast<std::size_t>(y) * picture.width * 4];
    char* row = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
    for (std::int32_t x = 0; x < picture.width; ++x, bgra += 4) {
      const unsigned long pixel = tables.Pack(bgra);
      if (wordPixels) {
        const auto word = static_cast<std::uint32_t>(pixel);
        std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &word, sizeof word);
      } else {
        XPutPixel(image, x, y, pixel);
      }
    }
  }
  return image;
}

// The picture as a server pixmap; none when its image cannot be made.
OwnedPixmap PixmapOf(Display* display, Drawable like, Visual* visual, int depth,
                     const DecodedPicture& picture) {
  XImage* image = ImageOf(display, visual, depth, picture);
  if (image == nullptr) {
    return {};
  }
  OwnedPixmap pixmap(
      display, XCreatePixmap(display, like, static_cast<unsigned>(picture.width),
                             static_cast<unsigned>(picture.height), static_cast<unsigned>(depth)));
  XPutImage(display, pixmap.Get(), DefaultGC(display, DefaultScreen(display)), image, 0, 0, 0, 0,
            static_cast<unsigned>(picture.width), static_cast<unsigned>(picture.height));
  XDestroyImage(image);
  return pixmap;
}

}  // namespace

std::optional<DecodedPicture> DecodeEmbedded(Picture picture) {
  return DecodePicture(EmbeddedPicture(picture));
}

std::optional<DecodedSkin> DecodeSkin() {
  DecodedSkin skin;
  for (const PictureFile& file : kPictureFiles) {
    if (file.picture == Picture::Icon) {
      continue;
    }
    std::optional<DecodedPicture> decoded = DecodeEmbedded(file.picture);
    if (!decoded) {
      return std::nullopt;
    }
    skin[static_cast<std::size_t>(file.picture)] = std::move(*decoded);
  }
  return skin;
}

DecodedSkin DrawSkin(Scale scale) {
  DecodedSkin skin;
  for (const PictureFile& file : kPictureFiles) {
    if (file.picture != Picture::Icon) {
      skin[static_cast<std::size_t>(file.picture)] = DrawPictureAt(file.picture, scale);
    }
  }
  return skin;
}

std::optional<DecodedPicture> StartPictureNaming(Picture picture, Scale scale,
                                                 std::string_view keyName) {
  std::optional<DecodedPicture> skin =
      scale.IsOne() ? DecodeEmbedded(picture) : DrawPictureAt(picture, scale);
  if (!skin || keyName == kOwnStartKey) {
    return skin;
  }
  return WithStartKeyCaption(std::move(*skin), picture, scale, keyName);
}

std::optional<SkinPictures> SkinPictures::Upload(Display* display, Drawable like, Visual* visual,
                                                 int depth, std::optional<DecodedSkin> decoded) {
  if (!decoded) {
    return std::nullopt;
  }
  SkinPictures pictures;
  for (const PictureFile& file : kPictureFiles) {
    if (file.picture == Picture::Icon) {
      continue;
    }
    if (!pictures.Replace(display, like, visual, depth, file.picture,
                          (*decoded)[static_cast<std::size_t>(file.picture)])) {
      return std::nullopt;
    }
  }
  return pictures;
}

bool SkinPictures::Replace(Display* display, Drawable like, Visual* visual, int depth,
                           Picture picture, const DecodedPicture& decoded) {
  OwnedPixmap pixmap = PixmapOf(display, like, visual, depth, decoded);
  if (!pixmap) {
    return false;
  }
  pixmaps_[static_cast<std::size_t>(picture)] = std::move(pixmap);
  return true;
}

}  // namespace pindrel::x11
