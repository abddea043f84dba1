// The committed skin pictures, as the program gets them: embedded, decoded, and drawn as the
// window's look asks.
#include <gtest/gtest.h>

#include <array>

#include "decoded_pixels.h"

namespace pindrel {
namespace {

constexpr Rgb kPanel = {138, 177, 250};
constexpr Rgb kHoverBlue = {117, 165, 255};
constexpr Rgb kGrey = {142, 142, 142};
constexpr Rgb kCaptionBlue = {63, 127, 247};
constexpr Rgb kCaptionGrey = {158, 158, 158};

TEST(SkinPicturesTest, EveryPictureDecodesToItsListedSize) {
  for (const PictureFile& file : kPictureFiles) {
    const std::optional<DecodedPicture> picture = DecodePicture(EmbeddedPicture(file.picture));
    ASSERT_TRUE(picture) << file.fileName;
    EXPECT_EQ(picture->width, file.width) << file.fileName;
    EXPECT_EQ(picture->height, file.height) << file.fileName;
  }
}

TEST(SkinPicturesTest, EveryPictureButTheIconIsFullyOpaque) {
  for (const PictureFile& file : kPictureFiles) {
    if (file.picture == Picture::Icon) {
      continue;
    }
    const DecodedPicture picture = Decoded(file.picture);
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) {
      ASSERT_EQ(picture.pixels[alpha], 255) << file.fileName << " byte " << alpha;
    }
  }
}

struct SamplePixel {
  Picture picture;
  int x;
  int y;
  Rgb colour;
};

// clang-format off
constexpr SamplePixel kSamplePixels[] = {
  // The background: the panel's four inside corners, and blue just outside them and at the edges.
  {Picture::Background,        0,   0, kSkinBlue},
  {Picture::Background,      386, 213, kSkinBlue},
  {Picture::Background,       17,  28, kPanel},
  {Picture::Background,      247, 188, kPanel},
  {Picture::Background,      247,  28, kPanel},
  {Picture::Background,       17, 188, kPanel},
  {Picture::Background,       16,  28, kSkinBlue},
  {Picture::Background,       17,  27, kSkinBlue},
  {Picture::Background,      248, 188, kSkinBlue},
  {Picture::Background,      247, 189, kSkinBlue},
  // The minimise bar: white from x 8 to 17 on rows 9 and 10, softened ends at x 7 and x 18.
  {Picture::MinimiseNormal,    0,   0, kSkinBlue},
  {Picture::MinimiseNormal,    8,   9, kWhite},
  {Picture::MinimiseNormal,   17,  10, kWhite},
  {Picture::MinimiseNormal,    7,   9, {208, 223, 253}},
  {Picture::MinimiseNormal,   18,  10, {208, 223, 253}},
  {Picture::MinimiseNormal,    6,   9, kSkinBlue},
  {Picture::MinimiseNormal,   19,  10, kSkinBlue},
  {Picture::MinimiseNormal,   12,   8, kSkinBlue},
  {Picture::MinimiseNormal,   12,  11, kSkinBlue},
  {Picture::MinimiseHover,    25,  19, kHoverBlue},
  {Picture::MinimiseHover,    12,   9, kWhite},
  {Picture::MinimiseHover,     7,  10, {221, 233, 255}},
  {Picture::MinimisePressed,   0,  19, kGrey},
  {Picture::MinimisePressed,  12,  10, kWhite},
  {Picture::MinimisePressed,  18,   9, {227, 227, 227}},
  // The close cross: white at its centre, the fill between its arms and around its square.
  {Picture::CloseNormal,       0,   0, kSkinBlue},
  {Picture::CloseNormal,      12,   9, kWhite},
  {Picture::CloseNormal,      13,   5, kSkinBlue},
  {Picture::CloseNormal,       8,  10, kSkinBlue},
  {Picture::CloseNormal,       7,  10, kSkinBlue},
  {Picture::CloseHover,        0,   0, {255, 97, 97}},
  {Picture::CloseHover,       13,  10, kWhite},
  {Picture::CloseHover,       18,  15, {255, 97, 97}},
  {Picture::ClosePressed,     25,  19, kGrey},
  {Picture::ClosePressed,     12,  10, kWhite},
  // The start button's plate, beside its rounded corners.
  {Picture::StartNormal,       2,   0, kWhite},
  {Picture::StartNormal,      93,  53, kWhite},
  {Picture::StartNormal,      48,  30, kWhite},
  {Picture::StartHover,        0,   2, kHoverBlue},
  {Picture::StartPressed,     95,  51, kGrey},
};
// clang-format on

TEST(SkinPicturesTest, SamplePixelsHaveTheirColours) {
  for (const SamplePixel& sample : kSamplePixels) {
    EXPECT_EQ(PixelAt(Decoded(sample.picture), sample.x, sample.y), Opaque(sample.colour))
        << FileOf(sample.picture).fileName << " at " << sample.x << ',' << sample.y;
  }
}

TEST(SkinPicturesTest, CloseCrossIsAntiAliased) {
  const DecodedPicture picture = Decoded(Picture::CloseNormal);
  int softened = 0;
  for (int y = 5; y < 15; ++y) {
    for (int x = 8; x < 18; ++x) {
      const Rgb colour = PixelAt(picture, x, y).colour;
      softened += colour != kWhite && colour != kSkinBlue ? 1 : 0;
    }
  }
  EXPECT_GE(softened, 8);
}

struct StartLook {
  Picture picture;
  Rgb fill;
  Rgb action;
  Rgb key;
};

constexpr std::array<StartLook, 3> kStartLooks = {{
    {Picture::StartNormal, kWhite, kCaptionBlue, kCaptionGrey},
    {Picture::StartHover, kHoverBlue, kWhite, kWhite},
    {Picture::StartPressed, kGrey, kWhite, kWhite},
}};

struct Box {
  int left;
  int top;
  int right;
  int bottom;
  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

constexpr Box kActionBox = {32, 12, 63, 27};
constexpr Box kKeyBox = {37, 34, 59, 44};

int CountInBox(const DecodedPicture& picture, const Box& box, Rgb colour) {
  int count = 0;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      count += PixelAt(picture, x, y) == Opaque(colour) ? 1 : 0;
    }
  }
  return count;
}

TEST(SkinPicturesTest, StartCaptionsShowInTheirColoursInsideTheirBoxes) {
  for (const StartLook& look : kStartLooks) {
    const DecodedPicture picture = Decoded(look.picture);
    EXPECT_GE(CountInBox(picture, kActionBox, look.action), 20) << FileOf(look.picture).fileName;
    EXPECT_GE(CountInBox(picture, kKeyBox, look.key), 3) << FileOf(look.picture).fileName;
  }
}

TEST(SkinPicturesTest, StartPlateIsPlainOutsideTheCaptionsAndTheCorners) {
  for (const StartLook& look : kStartLooks) {
    const DecodedPicture picture = Decoded(look.picture);
    ASSERT_EQ(picture.width, 96);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const bool inCorner = (x < 2 || x > 93) && (y < 2 || y > 51);
        if (inCorner || kActionBox.Holds(x, y) || kKeyBox.Holds(x, y)) {
          continue;
        }
        ASSERT_EQ(PixelAt(picture, x, y), Opaque(look.fill))
            << FileOf(look.picture).fileName << " at " << x << ',' << y;
      }
    }
  }
}

TEST(SkinPicturesTest, StartCornersBlendTheFillIntoTheWindowBlue) {
  const DecodedPicture picture = Decoded(Picture::StartNormal);
  for (const auto& [x, y] : {std::pair{0, 0}, {95, 0}, {0, 53}, {95, 53}}) {
    const Rgb corner = PixelAt(picture, x, y).colour;
    EXPECT_GT(corner.red, kSkinBlue.red) << x << ',' << y;
    EXPECT_LT(corner.red, kWhite.red) << x << ',' << y;
  }
}

TEST(SkinPicturesTest, IconIsAMouseOnATransparentBackground) {
  const DecodedPicture icon = Decoded(Picture::Icon);
  constexpr Rgb kBody = {63, 147, 245};
  for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
    EXPECT_EQ(PixelAt(icon, x, y).alpha, 0) << x << ',' << y;
  }
  EXPECT_EQ(PixelAt(icon, 16, 4), Opaque(kBody));
  EXPECT_EQ(PixelAt(icon, 10, 20), Opaque(kBody));
  EXPECT_EQ(PixelAt(icon, 16, 24), Opaque(kBody));
  EXPECT_EQ(PixelAt(icon, 15, 9).alpha, 0) << "the wheel slot";
}

}  // namespace
}  // namespace pindrel
