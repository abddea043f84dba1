// The committed icon files of ui/skin/icons, one for each side a desktop asks for: each is the
// mouse drawn for its own side, with the body's outline on whole pixels so that it stays sharp,
// the wheel slot cut out at the same place of every size, and at small sides the slot sharp too.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "decoded_pixels.h"

namespace pindrel {
namespace {

constexpr Rgb kBodyColour = {63, 147, 245};

DecodedPicture IconFile(int side) {
  const std::string path = PINDREL_SKIN_ICON_DIR "/icon_" + std::to_string(side) + ".png";
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  return DecodePicture(bytes).value_or(DecodedPicture{});
}

// Pixels of row `y` from column `left` to `right` that are neither fully transparent nor fully
// opaque: blurred edges.
int PartlyCoveredPixels(const DecodedPicture& icon, int y, int left, int right) {
  int partly = 0;
  for (int x = left; x <= right; ++x) {
    const std::uint8_t alpha = PixelAt(icon, x, y).alpha;
    partly += alpha != 0 && alpha != 255 ? 1 : 0;
  }
  return partly;
}

TEST(IconFilesTest, EverySideIsTheMouseDrawnForItsSide) {
  for (const int side : {16, 20, 24, 32, 40, 48, 64, 128, 256}) {
    const DecodedPicture icon = IconFile(side);
    ASSERT_EQ(icon.width, side) << side;
    ASSERT_EQ(icon.height, side) << side;
    const int middle = side / 2;
    EXPECT_EQ(PixelAt(icon, 0, 0).alpha, 0) << side << ": corner";
    EXPECT_EQ(PixelAt(icon, side - 1, side - 1).alpha, 0) << side << ": corner";
    EXPECT_EQ(PixelAt(icon, middle, side * 7 / 10), Opaque(kBodyColour)) << side << ": body";
    // The slot's middle, 9.5 units down the 32-unit square, just left of the centre line.
    EXPECT_EQ(PixelAt(icon, middle - 1, side * 19 / 64).alpha, 0) << side << ": wheel slot";
    EXPECT_EQ(PartlyCoveredPixels(icon, middle, 0, side - 1), 0)
        << side << ": body's sides blurred";
    // The slot and one pixel of the body on either side of it.
    if (side < 32) {
      EXPECT_EQ(PartlyCoveredPixels(icon, side * 19 / 64, middle - 2, middle + 1), 0)
          << side << ": slot blurred";
    }
  }
}

}  // namespace
}  // namespace pindrel
