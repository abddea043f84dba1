// DrawPictureAt: the skin's pictures drawn for a dense screen, each at its control's scaled size,
// with its parts at their scaled places and as sharp as the committed pictures are at 96 dots per
// inch: edges one pixel soft, never a stretched small picture.
#include "ui/skin/scaled_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "decoded_pixels.h"
#include "ui/scaled_window.h"

namespace pindrel {
namespace {

constexpr Rgb kPanel = {138, 177, 250};
constexpr Rgb kGrey = {142, 142, 142};

// 1.25, 1.5, 1.75 and 2: the scales desktops offer most.
constexpr int kDotsPerInch[] = {120, 144, 168, 192};

std::string Where(const char* what, int dotsPerInch, int x, int y) {
  return std::string(what) + " at " + std::to_string(dotsPerInch) + " dpi, pixel " +
         std::to_string(x) + ',' + std::to_string(y);
}

bool IsBetween(std::uint8_t value, std::uint8_t a, std::uint8_t b) {
  return value >= std::min(a, b) && value <= std::max(a, b);
}

// A colour part of the way from `a` to `b`, neither of them.
bool IsMixOf(Rgb colour, Rgb a, Rgb b) {
  return colour != a && colour != b && IsBetween(colour.red, a.red, b.red) &&
         IsBetween(colour.green, a.green, b.green) && IsBetween(colour.blue, a.blue, b.blue);
}

struct PictureOfControl {
  Control control;
  ButtonLook look;
};

constexpr PictureOfControl kControlPictures[] = {
    {Control::图片框1, ButtonLook::Normal}, {Control::最小化, ButtonLook::Normal},
    {Control::最小化, ButtonLook::Hover},   {Control::最小化, ButtonLook::Pressed},
    {Control::关闭, ButtonLook::Normal},    {Control::关闭, ButtonLook::Hover},
    {Control::关闭, ButtonLook::Pressed},   {Control::开始模拟, ButtonLook::Normal},
    {Control::开始模拟, ButtonLook::Hover}, {Control::开始模拟, ButtonLook::Pressed},
};

TEST(ScaledPicturesTest, EachPictureHasItsControlsScaledSizeAndIsOpaque) {
  // The outermost scales the desktop's value is taken at, besides the usual ones.
  for (const int dotsPerInch : {48, 120, 144, 168, 192, 480}) {
    const Scale scale = Scale::FromDotsPerInch(dotsPerInch);
    ASSERT_EQ(scale.DotsPerInch(), dotsPerInch);
    for (const PictureOfControl& entry : kControlPictures) {
      const Picture picture = *PictureOf(entry.control, entry.look);
      const DecodedPicture drawn = DrawPictureAt(picture, scale);
      const Rect place = ScaledPlace(entry.control, scale);
      const std::string name =
          std::string(FileOf(picture).fileName) + " at " + std::to_string(dotsPerInch) + " dpi";
      ASSERT_EQ(drawn.width, place.width) << name;
      ASSERT_EQ(drawn.height, place.height) << name;
      ASSERT_EQ(drawn.pixels.size(), std::size_t{4} * place.width * place.height) << name;
      for (std::size_t alpha = 3; alpha < drawn.pixels.size(); alpha += 4) {
        ASSERT_EQ(drawn.pixels[alpha], 255) << name << " byte " << alpha;
      }
    }
    const DecodedPicture icon = DrawPictureAt(Picture::Icon, scale);
    EXPECT_EQ(icon.width, 32) << dotsPerInch;
    EXPECT_EQ(icon.height, 32) << dotsPerInch;
    EXPECT_EQ(icon.pixels.size(), std::size_t{32 * 32 * 4}) << dotsPerInch;
  }
}

TEST(ScaledPicturesTest, TheIconIsTheCommittedIconAtAnyScale) {
  const DecodedPicture committed = Decoded(Picture::Icon);
  for (const int dotsPerInch : kDotsPerInch) {
    EXPECT_EQ(DrawPictureAt(Picture::Icon, Scale::FromDotsPerInch(dotsPerInch)).pixels,
              committed.pixels)
        << dotsPerInch;
  }
}

TEST(ScaledPicturesTest, ThePanelsEdgesLieOnTheScaledEdges) {
  for (const int dotsPerInch : kDotsPerInch) {
    const Scale scale = Scale::FromDotsPerInch(dotsPerInch);
    const DecodedPicture drawn = DrawPictureAt(Picture::Background, scale);
    const int left = scale.Coordinate(17);
    const int top = scale.Coordinate(28);
    const int right = scale.Coordinate(248);  // just past the panel
    const int bottom = scale.Coordinate(189);
    const struct {
      int x;
      int y;
      Rgb colour;
    } samples[] = {
        {0, 0, kSkinBlue},
        {drawn.width - 1, drawn.height - 1, kSkinBlue},
        {left, top, kPanel},
        {right - 1, bottom - 1, kPanel},
        {right - 1, top, kPanel},
        {left, bottom - 1, kPanel},
        {left - 1, top, kSkinBlue},
        {left, top - 1, kSkinBlue},
        {right, bottom - 1, kSkinBlue},
        {right - 1, bottom, kSkinBlue},
    };
    for (const auto& sample : samples) {
      EXPECT_EQ(PixelAt(drawn, sample.x, sample.y), Opaque(sample.colour))
          << Where("background", dotsPerInch, sample.x, sample.y);
    }
  }
}

struct MinimiseLook {
  Picture picture;
  Rgb fill;
  Rgb softEnd;
};

constexpr MinimiseLook kMinimiseLooks[] = {
    {Picture::MinimiseNormal, kSkinBlue, {208, 223, 253}},
    {Picture::MinimiseHover, {117, 165, 255}, {221, 233, 255}},
    {Picture::MinimisePressed, kGrey, {227, 227, 227}},
};

// The bar is the scaled rectangle of the one at 96 dots per inch, wholly white with no softened
// row above or below it (at 2 a core of four white rows, where a stretched bar would blur into
// its neighbours), and softened by one pixel at each end.
TEST(ScaledPicturesTest, TheMinimiseBarIsSharpAtItsScaledPlace) {
  for (const int dotsPerInch : kDotsPerInch) {
    const Scale scale = Scale::FromDotsPerInch(dotsPerInch);
    const Rect bar = scale.Place({8, 9, 10, 2});
    for (const MinimiseLook& look : kMinimiseLooks) {
      const DecodedPicture drawn = DrawPictureAt(look.picture, scale);
      for (int y = bar.y - 1; y <= bar.y + bar.height; ++y) {
        const bool barRow = y >= bar.y && y < bar.y + bar.height;
        for (int x = bar.x - 2; x <= bar.x + bar.width + 1; ++x) {
          const bool end = x == bar.x - 1 || x == bar.x + bar.width;
          const bool inside = x >= bar.x && x < bar.x + bar.width;
          const Rgb expected = !barRow  ? look.fill
                               : inside ? kWhite
                               : end    ? look.softEnd
                                        : look.fill;
          ASSERT_EQ(PixelAt(drawn, x, y), Opaque(expected))
              << Where(FileOf(look.picture).fileName.data(), dotsPerInch, x, y);
        }
      }
    }
  }
}

constexpr std::array<std::pair<Picture, Rgb>, 3> kCloseFills = {{
    {Picture::CloseNormal, kSkinBlue},
    {Picture::CloseHover, {255, 97, 97}},
    {Picture::ClosePressed, kGrey},
}};

TEST(ScaledPicturesTest, TheCrossIsWhiteAtItsScaledPlacesOnTheLooksFill) {
  for (const int dotsPerInch : kDotsPerInch) {
    const Scale scale = Scale::FromDotsPerInch(dotsPerInch);
    for (const auto& [picture, fill] : kCloseFills) {
      const DecodedPicture drawn = DrawPictureAt(picture, scale);
      const int right = drawn.width - 1;
      const int bottom = drawn.height - 1;
      const struct {
        int x;
        int y;
        Rgb colour;
      } samples[] = {
          // The crossing, and the arms near two corners of the cross's square (8, 5)-(18, 15).
          {scale.Coordinate(13), scale.Coordinate(10), kWhite},
          {scale.Coordinate(9), scale.Coordinate(6), kWhite},
          {scale.Coordinate(16), scale.Coordinate(13), kWhite},
          // Between the arms, and the picture's corners.
          {scale.Coordinate(13), scale.Coordinate(5), fill},
          {scale.Coordinate(8), scale.Coordinate(10), fill},
          {scale.Coordinate(17), scale.Coordinate(10), fill},
          {0, 0, fill},
          {right, 0, fill},
          {0, bottom, fill},
          {right, bottom, fill},
      };
      for (const auto& sample : samples) {
        EXPECT_EQ(PixelAt(drawn, sample.x, sample.y), Opaque(sample.colour))
            << Where(FileOf(picture).fileName.data(), dotsPerInch, sample.x, sample.y);
      }
    }
  }
}

// Pixels that are neither the fill nor white: the cross's anti-aliased edges.
int SoftenedPixels(const DecodedPicture& picture, Rgb fill) {
  int softened = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Rgb colour = PixelAt(picture, x, y).colour;
      softened += colour != fill && colour != kWhite ? 1 : 0;
    }
  }
  return softened;
}

// Drawn for the scale, the cross's edges stay about one pixel soft, so the softened pixels grow
// with the length of its outline; a stretched cross would soften a band as wide as the scale, and
// its softened pixels would grow with the square of the scale.
TEST(ScaledPicturesTest, TheCrossIsSoftenedOverAboutOnePixel) {
  const int atOne = SoftenedPixels(Decoded(Picture::CloseNormal), kSkinBlue);
  ASSERT_GT(atOne, 0);
  for (const int factor : {2, 3}) {
    const DecodedPicture drawn =
        DrawPictureAt(Picture::CloseNormal, Scale::FromDotsPerInch(96 * factor));
    const int softened = SoftenedPixels(drawn, kSkinBlue);
    EXPECT_GE(softened, atOne * factor) << factor;
    EXPECT_LE(softened, atOne * factor * 3 / 2) << factor;
  }
}

struct StartLook {
  Picture picture;
  Rgb fill;
  Rgb action;
  Rgb key;
};

constexpr StartLook kStartLooks[] = {
    {Picture::StartNormal, kWhite, {63, 127, 247}, {158, 158, 158}},
    {Picture::StartHover, {117, 165, 255}, kWhite, kWhite},
    {Picture::StartPressed, kGrey, kWhite, kWhite},
};

// Each corner of the plate is cut by a curve of the scaled radius: the corner pixel shows the
// window's blue or a mix of it with the fill, and the square of the radius holds pixels that mix
// the two, the curve's anti-aliasing.
TEST(ScaledPicturesTest, TheStartPlatesCornersAreSoftenedIntoTheWindowBlue) {
  for (const int dotsPerInch : kDotsPerInch) {
    const Scale scale = Scale::FromDotsPerInch(dotsPerInch);
    const int radius = scale.Coordinate(2);
    for (const StartLook& look : kStartLooks) {
      const DecodedPicture drawn = DrawPictureAt(look.picture, scale);
      const char* name = FileOf(look.picture).fileName.data();
      for (const auto& [cornerX, cornerY, stepX, stepY] :
           {std::array{0, 0, 1, 1},
            {drawn.width - 1, 0, -1, 1},
            {0, drawn.height - 1, 1, -1},
            {drawn.width - 1, drawn.height - 1, -1, -1}}) {
        const Rgb corner = PixelAt(drawn, cornerX, cornerY).colour;
        EXPECT_TRUE(corner == kSkinBlue || IsMixOf(corner, kSkinBlue, look.fill))
            << Where(name, dotsPerInch, cornerX, cornerY);
        int mixed = 0;
        for (int down = 0; down < radius; ++down) {
          for (int across = 0; across < radius; ++across) {
            const Rgb pixel =
                PixelAt(drawn, cornerX + across * stepX, cornerY + down * stepY).colour;
            mixed += IsMixOf(pixel, kSkinBlue, look.fill) ? 1 : 0;
          }
        }
        EXPECT_GE(mixed, 2) << Where(name, dotsPerInch, cornerX, cornerY);
      }
      // Beside the curve, the plate's edges are the fill.
      for (const auto& [x, y] :
           {std::pair{radius, 0}, {0, radius}, {drawn.width - 1 - radius, drawn.height - 1}}) {
        EXPECT_EQ(PixelAt(drawn, x, y), Opaque(look.fill)) << Where(name, dotsPerInch, x, y);
      }
    }
  }
}

// Inclusive pixel bounds.
struct Box {
  int left;
  int top;
  int right;
  int bottom;
  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

Box ScaledBox(Scale scale, Rect place) {
  const Rect scaled = scale.Place(place);
  return {scaled.x, scaled.y, scaled.x + scaled.width - 1, scaled.y + scaled.height - 1};
}

// The caption's ink in `box`: the bounds of the pixels that are not the plate's fill, how many of
// them are at least half the caption's colour, and how many are of another colour than a mix of
// the fill and the caption's.
struct Ink {
  Box bounds;
  int strong = 0;
  int foreign = 0;
};

Ink InkIn(const DecodedPicture& picture, const Box& box, Rgb fill, Rgb colour) {
  Ink ink{{box.right, box.bottom, box.left, box.top}, 0, 0};
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      const Rgb pixel = PixelAt(picture, x, y).colour;
      if (pixel == fill) {
        continue;
      }
      ink.bounds = {std::min(ink.bounds.left, x), std::min(ink.bounds.top, y),
                    std::max(ink.bounds.right, x), std::max(ink.bounds.bottom, y)};
      if (pixel != colour && !IsMixOf(pixel, fill, colour)) {
        ++ink.foreign;
        continue;
      }
      // How far the pixel has gone from the fill toward the caption's colour, on the channel
      // where the two differ most.
      const auto distance = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b); };
      const bool byRed = distance(fill.red, colour.red) >= distance(fill.blue, colour.blue);
      const int whole = byRed ? distance(fill.red, colour.red) : distance(fill.blue, colour.blue);
      const int part = byRed ? distance(fill.red, pixel.red) : distance(fill.blue, pixel.blue);
      ink.strong += 2 * part >= whole ? 1 : 0;
    }
  }
  return ink;
}

// Each caption is in its look's colour, as large as its scaled box allows (the box's full width or
// height, give or take the step between two whole pixel sizes) and centred in it; nothing else is
// drawn on the plate.
TEST(ScaledPicturesTest, TheCaptionsFillTheirScaledBoxesInTheLooksColours) {
  for (const int dotsPerInch : kDotsPerInch) {
    const Scale scale = Scale::FromDotsPerInch(dotsPerInch);
    const Box actionBox = ScaledBox(scale, {32, 12, 32, 16});
    const Box keyBox = ScaledBox(scale, {37, 34, 23, 11});
    const double area = dotsPerInch * dotsPerInch / (96.0 * 96.0);
    for (const StartLook& look : kStartLooks) {
      const DecodedPicture drawn = DrawPictureAt(look.picture, scale);
      const char* fileName = FileOf(look.picture).fileName.data();
      const std::string name = std::string(fileName) + " at " + std::to_string(dotsPerInch);
      const struct {
        const char* caption;
        Box box;
        Rgb colour;
        int strongAtOne;
      } captions[] = {{"action", actionBox, look.action, 100}, {"key", keyBox, look.key, 35}};
      for (const auto& caption : captions) {
        const Ink ink = InkIn(drawn, caption.box, look.fill, caption.colour);
        EXPECT_GE(ink.strong, caption.strongAtOne * area) << name << ' ' << caption.caption;
        EXPECT_EQ(ink.foreign, 0) << name << ' ' << caption.caption;
        const Box& box = caption.box;
        const int spareWidth = (box.right - box.left) - (ink.bounds.right - ink.bounds.left);
        const int spareHeight = (box.bottom - box.top) - (ink.bounds.bottom - ink.bounds.top);
        EXPECT_TRUE(spareWidth <= 2 || spareHeight <= 2)
            << name << ' ' << caption.caption << ": " << spareWidth << " columns and "
            << spareHeight << " rows to spare";
        EXPECT_LE(std::abs((ink.bounds.left - box.left) - (box.right - ink.bounds.right)), 1)
            << name << ' ' << caption.caption << ": not centred across";
        EXPECT_LE(std::abs((ink.bounds.top - box.top) - (box.bottom - ink.bounds.bottom)), 1)
            << name << ' ' << caption.caption << ": not centred down";
      }
      const int corner = scale.Coordinate(2);
      for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
          const bool inCorner = (x < corner || x >= drawn.width - corner) &&
                                (y < corner || y >= drawn.height - corner);
          if (inCorner || actionBox.Holds(x, y) || keyBox.Holds(x, y)) {
            continue;
          }
          ASSERT_EQ(PixelAt(drawn, x, y), Opaque(look.fill)) << Where(fileName, dotsPerInch, x, y);
        }
      }
    }
  }
}

}  // namespace
}  // namespace pindrel
