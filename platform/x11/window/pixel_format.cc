#include "platform/x11/window/pixel_format.h"

#include <bit>

namespace pindrel::x11 {

namespace {

unsigned long Scale(std::uint8_t value, unsigned long mask) {
  if (mask == 0) {
    return 0;
  }
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const unsigned long scaled =
      bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8) : value >> (8 - bits);
  return (scaled << shift) & mask;
}

}  // namespace

unsigned long PackPixel(Rgb colour, ChannelMasks masks) {
  return Scale(colour.red, masks.red) | Scale(colour.green, masks.green) |
         Scale(colour.blue, masks.blue);
}

}  // namespace pindrel::x11
