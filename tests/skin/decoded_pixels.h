// Reads pixels of a decoded picture as colours, for the skin tests.
#pragma once

#include <cstdint>
#include <ostream>

#include "ui/skin.h"
#include "ui/skin/embedded_pictures.h"
#include "ui/skin/picture_decode.h"

namespace pindrel {

struct Rgba {
  Rgb colour;
  std::uint8_t alpha = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& pixel) {
  return out << "RGBA(" << int{pixel.colour.red} << ',' << int{pixel.colour.green} << ','
             << int{pixel.colour.blue} << ',' << int{pixel.alpha} << ')';
}

inline Rgba PixelAt(const DecodedPicture& picture, int x, int y) {
  const std::size_t offset = (static_cast<std::size_t>(y) * picture.width + x) * 4;
  const auto& bytes = picture.pixels;
  return {{bytes[offset + 2], bytes[offset + 1], bytes[offset]}, bytes[offset + 3]};
}

inline Rgba Opaque(Rgb colour) {
  return {colour, 255};
}

// The embedded picture, decoded; an empty picture if it does not decode, which every pixel
// check then reports.
inline DecodedPicture Decoded(Picture picture) {
  return DecodePicture(EmbeddedPicture(picture)).value_or(DecodedPicture{});
}

}  // namespace pindrel
