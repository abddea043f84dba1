// WithStartKeyCaption: the start button's pictures name the key the user chose in the key
// caption's place, as large as "(F9)" is while the name fits and smaller when it does not, never
// outside the caption's box; the default key leaves the pictures exactly as the skin has them.
#include "ui/skin/start_key_caption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "decoded_pixels.h"
#include "ui/skin/scaled_pictures.h"
#include "ui/skin/start_captions.h"
#include "ui/skin/start_colours.h"

namespace pindrel {
namespace {

constexpr Picture kStartPictures[] = {Picture::StartNormal, Picture::StartHover,
                                      Picture::StartPressed};

// 1 (the committed pictures), 1.5 and 2.
constexpr int kDotsPerInch[] = {96, 144, 192};

// The picture as the skin has it: decoded at 1, drawn at any other scale.
DecodedPicture SkinPicture(Picture picture, Scale scale) {
  return scale.IsOne() ? Decoded(picture) : DrawPictureAt(picture, scale);
}

Rgb FillOf(Picture picture) {
  return skin::StartColoursOf(static_cast<ButtonLook>(static_cast<int>(picture) -
                                                      static_cast<int>(Picture::StartNormal)))
      .fill;
}

bool Inside(Rect box, int x, int y) {
  return x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
}

// The smallest rectangle holding every pixel of `box` that is not `fill`; empty without one.
Rect InkIn(const DecodedPicture& picture, Rect box, Rgb fill) {
  int left = box.x + box.width;
  int top = box.y + box.height;
  int right = box.x;
  int bottom = box.y;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      if (PixelAt(picture, x, y) != Opaque(fill)) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
    }
  }
  return left < right ? Rect{left, top, right - left, bottom - top} : Rect{};
}

struct Drawn {
  DecodedPicture skin;
  DecodedPicture named;
  Rect skinKeyBox;
  Rect chosenBox;
  Rgb fill;
};

Drawn Draw(Picture picture, int dotsPerInch, std::string_view keyName) {
  const Scale scale = Scale::FromDotsPerInch(dotsPerInch);
  DecodedPicture skin = SkinPicture(picture, scale);
  DecodedPicture named = WithStartKeyCaption(skin, picture, scale, keyName);
  return {std::move(skin), std::move(named), scale.Place(skin::TextOf(skin::Caption::Key).box),
          scale.Place(kChosenKeyBox), FillOf(picture)};
}

std::string Where(Picture picture, int dotsPerInch, std::string_view keyName) {
  return std::string(FileOf(picture).fileName) + " at " + std::to_string(dotsPerInch) +
         " dpi naming \"" + std::string(keyName) + '"';
}

TEST(StartKeyCaptionTest, TheDefaultKeyAndOtherPicturesAreLeftAsTheSkinHasThem) {
  for (const int dotsPerInch : kDotsPerInch) {
    const Scale scale = Scale::FromDotsPerInch(dotsPerInch);
    for (const Picture picture : kStartPictures) {
      const DecodedPicture skin = SkinPicture(picture, scale);
      EXPECT_EQ(WithStartKeyCaption(skin, picture, scale, "F9").pixels, skin.pixels)
          << Where(picture, dotsPerInch, "F9");
    }
    const DecodedPicture close = SkinPicture(Picture::CloseNormal, scale);
    EXPECT_EQ(WithStartKeyCaption(close, Picture::CloseNormal, scale, "Ctrl+F9").pixels,
              close.pixels)
        << dotsPerInch;
  }
}

// Whatever the name, the picture changes only inside the caption's box, which holds the old
// caption's, and there the new caption has ink; an empty name leaves the plate bare.
TEST(StartKeyCaptionTest, ANameIsDrawnOnlyInsideTheCaptionsBox) {
  for (const std::string_view keyName :
       {"Ctrl+F9", "Pause", "Ctrl+Alt+Shift+F12", "Ctrl+Alt+Shift+Win+PrintScreen", "W", ""}) {
    for (const int dotsPerInch : kDotsPerInch) {
      for (const Picture picture : kStartPictures) {
        const Drawn drawn = Draw(picture, dotsPerInch, keyName);
        const std::string where = Where(picture, dotsPerInch, keyName);
        ASSERT_EQ(drawn.named.width, drawn.skin.width) << where;
        ASSERT_EQ(drawn.named.height, drawn.skin.height) << where;
        ASSERT_GT(drawn.chosenBox.x, 0) << where;
        ASSERT_LT(drawn.chosenBox.x + drawn.chosenBox.width, drawn.named.width) << where;
        for (int y = 0; y < drawn.named.height; ++y) {
          for (int x = 0; x < drawn.named.width; ++x) {
            if (Inside(drawn.chosenBox, x, y)) {
              continue;
            }
            ASSERT_EQ(PixelAt(drawn.named, x, y), PixelAt(drawn.skin, x, y))
                << where << ", pixel " << x << ',' << y;
          }
        }
        const Rect ink = InkIn(drawn.named, drawn.chosenBox, drawn.fill);
        EXPECT_EQ(ink.width == 0, keyName.empty()) << where;
      }
    }
  }
}

// A short name is as high as "(F9)" is drawn from the outlines; a long one shrinks to fit the
// plate's width.
TEST(StartKeyCaptionTest, ANameKeepsTheDefaultsSizeUntilItMustShrink) {
  for (const int dotsPerInch : kDotsPerInch) {
    const Drawn shortName = Draw(Picture::StartNormal, dotsPerInch, "F10");
    const Drawn sameAsDefault = Draw(Picture::StartNormal, dotsPerInch, "F8");
    const Drawn longName = Draw(Picture::StartNormal, dotsPerInch, "Ctrl+Alt+Shift+F12");
    const Rect defaultInk = InkIn(sameAsDefault.named, sameAsDefault.chosenBox, sameAsDefault.fill);
    const Rect shortInk = InkIn(shortName.named, shortName.chosenBox, shortName.fill);
    const Rect longInk = InkIn(longName.named, longName.chosenBox, longName.fill);
    EXPECT_EQ(shortInk.height, defaultInk.height) << dotsPerInch;
    EXPECT_GT(shortInk.width, defaultInk.width) << dotsPerInch;
    EXPECT_LT(longInk.height, defaultInk.height) << dotsPerInch;
    EXPECT_GT(longInk.width, longName.chosenBox.width * 3 / 4) << dotsPerInch;
    if (dotsPerInch != 96) {
      const Rect skinInk = InkIn(shortName.skin, shortName.skinKeyBox, shortName.fill);
      EXPECT_EQ(defaultInk.height, skinInk.height) << dotsPerInch;
    }
  }
}

}  // namespace
}  // namespace pindrel
