// Decodes a PNG picture of the skin from memory into plain pixels that both desktop backends can
// hand to their bitmaps: four bytes per pixel in the order blue, green, red, alpha (a 32-bit
// little-endian pixel as a Windows DIB and an X11 ZPixmap of depth 24 or 32 both read it), rows
// from the top without padding, alpha straight (not premultiplied).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pindrel {

struct DecodedPicture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes: B, G, R, A
};

// None when `png` is not a readable PNG image or is unreasonably large.
std::optional<DecodedPicture> DecodePicture(std::span<const unsigned char> png);

}  // namespace pindrel
