// DecodePicture: its pixel layout, and its refusal of data that is not a whole, sound PNG image.
#include "ui/skin/picture_decode.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "decoded_pixels.h"

namespace pindrel {
namespace {

TEST(PictureDecodeTest, PixelsAreBlueGreenRedAlphaRowsFromTheTop) {
  // The close button's hover fill, RGB(255,97,97), tells red from blue; the cross is white.
  const std::optional<DecodedPicture> picture = DecodePicture(EmbeddedPicture(Picture::CloseHover));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixels.size(), std::size_t{26 * 20 * 4});
  EXPECT_EQ((std::vector<std::uint8_t>(picture->pixels.begin(), picture->pixels.begin() + 4)),
            (std::vector<std::uint8_t>{97, 97, 255, 255}));
  EXPECT_EQ(PixelAt(*picture, 12, 9), Opaque(kWhite));
}

TEST(PictureDecodeTest, AlphaIsStraightNotPremultiplied) {
  const DecodedPicture icon = Decoded(Picture::Icon);
  ASSERT_EQ(icon.width, 32);
  int partlyCovered = 0;
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      const Rgba pixel = PixelAt(icon, x, y);
      if (pixel.alpha > 0 && pixel.alpha < 255) {
        ++partlyCovered;
        EXPECT_EQ(pixel.colour, (Rgb{63, 147, 245})) << "at " << x << ',' << y;
      }
    }
  }
  EXPECT_GT(partlyCovered, 0);
}

struct Damage {
  std::string_view name;
  std::vector<unsigned char> (*apply)(std::vector<unsigned char> png);

  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

const Damage kDamages[] = {
    {"Empty", [](std::vector<unsigned char>) { return std::vector<unsigned char>{}; }},
    {"NotAPng",
     [](std::vector<unsigned char> png) {
       png[1] = 'J';
       return png;
     }},
    {"CutInHalf",
     [](std::vector<unsigned char> png) {
       png.resize(png.size() / 2);
       return png;
     }},
    {"HeaderOnly",
     [](std::vector<unsigned char> png) {
       png.resize(33);
       return png;
     }},
    {"FlippedByteInImageData",
     [](std::vector<unsigned char> png) {
       png[png.size() - 20] ^= 0x5a;
       return png;
     }},
    {"HugeWidthInSoundHeader",
     [](std::vector<unsigned char> png) {
       // A width of 100000 in the header chunk, whose checksum is made to match again, so that
       // only the size and the missing image data are wrong.
       constexpr std::size_t kWidth = 16;
       constexpr std::size_t kChunkType = 12;
       constexpr std::size_t kChecksum = 29;
       png[kWidth] = 0x00;
       png[kWidth + 1] = 0x01;
       png[kWidth + 2] = 0x86;
       png[kWidth + 3] = 0xa0;
       const uLong checksum = crc32(crc32(0, nullptr, 0), &png[kChunkType], kChecksum - kChunkType);
       for (std::size_t i = 0; i < 4; ++i) {
         png[kChecksum + i] = static_cast<unsigned char>(checksum >> (24 - 8 * i));
       }
       return png;
     }},
};

class DamagedPictureTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPictureTest, DecodesToNothing) {
  const std::span<const unsigned char> sound = EmbeddedPicture(Picture::StartNormal);
  const std::vector<unsigned char> damaged =
      GetParam().apply(std::vector<unsigned char>(sound.begin(), sound.end()));
  EXPECT_FALSE(DecodePicture(damaged));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPictureTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pindrel
