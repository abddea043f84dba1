#include "platform/x11/window/pixel_format.h"

#include <gtest/gtest.h>

namespace pindrel::x11 {
namespace {

TEST(PixelFormat, PacksIntoAnyTrueColorMasks) {
  const ChannelMasks rgb888 = {0xFF0000, 0x00FF00, 0x0000FF};
  const ChannelMasks bgr888 = {0x0000FF, 0x00FF00, 0xFF0000};
  const ChannelMasks rgb565 = {0xF800, 0x07E0, 0x001F};
  EXPECT_EQ(PackPixel(kSkinBlue, rgb888), 0x407FF7UL);
  EXPECT_EQ(PackPixel(kSkinBlue, bgr888), 0xF77F40UL);
  EXPECT_EQ(PackPixel(kWhite, rgb565), 0xFFFFUL);
  EXPECT_EQ(PackPixel({0x40, 0x7F, 0xF7}, rgb565), (0x08UL << 11) | (0x1FUL << 5) | 0x1EUL);
}

}  // namespace
}  // namespace pindrel::x11
