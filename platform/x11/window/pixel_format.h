// Pixel values of a TrueColor visual from RGB colours, whatever its channel masks.
#pragma once

#include <cstdint>

#include "ui/skin.h"

namespace pindrel::x11 {

struct ChannelMasks {
  unsigned long red;
  unsigned long green;
  unsigned long blue;
};

// The 8-bit channels scaled into each mask's bits.
unsigned long PackPixel(Rgb colour, ChannelMasks masks);

}  // namespace pindrel::x11
