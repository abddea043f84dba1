#include "platform/x11/window/outline_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

namespace pindrel::x11 {
namespace {

TEST(OutlineFace, AdvancesAreWholePixelsThatGrowWithTheSize) {
  const OutlineFace small(11);
  const OutlineFace large(22);
  for (const char32_t character : {U'0', U'9', U'X', U'年', U'坐', U':'}) {
    const std::optional<int> advance = small.Advance(character);
    ASSERT_TRUE(advance.has_value()) << static_cast<int>(character);
    EXPECT_GT(*advance, 0);
    EXPECT_NEAR(*large.Advance(character), 2 * *advance, 1) << static_cast<int>(character);
  }
  EXPECT_EQ(small.Advance(U'年'), 11) << "a Chinese character is as wide as the size";
  EXPECT_FALSE(small.Advance(U'\uE000').has_value());
  EXPECT_GT(small.Ascent() + small.Descent(), 11);
}

// A face remembers the advances it looked up last: read again in another order, with far more
// characters than it keeps and characters it has no glyph for between them, every advance is the
// one a new face reads.
TEST(OutlineFace, RememberedAdvancesAreThoseOfTheirOwnCharacters) {
  std::vector<char32_t> characters;
  for (char32_t character = U' '; character < U'\x7F'; ++character) {
    characters.push_back(character);
  }
  for (const char32_t character :
       std::u32string_view(U"年月日时分秒星期一二三四五六坐标\uE000\U0001F600")) {
    characters.push_back(character);
  }
  const OutlineFace face(12);
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
      const char32_t character = characters[(i * 7 + pass * 13) % characters.size()];
      EXPECT_EQ(face.Advance(character), OutlineFace(12).Advance(character))
          << static_cast<std::uint32_t>(character);
    }
  }
}

// Every glyph's ink lies inside its image, the image lies on the line between the face's ascent and
// descent, and every glyph has ink enough to read at the window's sizes: strokes that cover at
// least half a pixel somewhere and two whole pixels' worth in all.
TEST(OutlineFace, GlyphImagesHoldTheirInkBetweenTheLines) {
  for (const int size : {11, 12, 14, 24}) {
    const OutlineFace face(size);
    for (const char32_t character : {U'0', U'g', U'年', U'移', U'('}) {
      const GlyphImage image = face.Render(character);
      ASSERT_EQ(image.coverage.size(), static_cast<std::size_t>(image.width * image.height));
      EXPECT_LE(image.top, face.Ascent()) << size;
      EXPECT_LE(image.height - image.top, face.Descent()) << size;
      EXPECT_GE(image.left, -1);
      EXPECT_LE(image.left + image.width, *face.Advance(character) + 1) << size;
      const int darkest = *std::max_element(image.coverage.begin(), image.coverage.end());
      const int ink = std::accumulate(image.coverage.begin(), image.coverage.end(), 0);
      EXPECT_GE(darkest, 128) << size << " " << static_cast<int>(character);
      EXPECT_GE(ink, 2 * 255) << size << " " << static_cast<int>(character);
    }
    EXPECT_TRUE(face.Render(U' ').coverage.empty());
    EXPECT_TRUE(face.Render(U'\uE000').coverage.empty());
  }
}

}  // namespace
}  // namespace pindrel::x11
