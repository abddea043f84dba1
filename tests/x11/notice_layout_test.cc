#include "platform/x11/window/notice_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace pindrel::x11 {
namespace {

// A font `factor` times the size of one whose ASCII characters are 6 pixels wide and whose other
// characters are 12, with an ascent of 11 and a descent of 3 at size 1.
struct FakeFont {
  int factor;
  int Measure(std::string_view text) const {
    int width = 0;
    for (unsigned char c : text) {
      if (c < 0x80) {
        width += 6 * factor;
      } else if (c >= 0xC0) {
        width += 12 * factor;
      }
    }
    return width;
  }
  int Ascent() const { return 11 * factor; }
  int Descent() const { return 3 * factor; }
};

NoticeLayout LayOutWith(std::span<const std::string_view> paragraphs, FakeFont font, Scale scale) {
  return LayOutNotice(
      paragraphs, [font](std::string_view text) { return font.Measure(text); }, font.Ascent(),
      font.Descent(), scale);
}

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

// Forty Chinese characters (480 pixels at size 1, so two lines of the 388-pixel text width at
// 96 dpi: 32 characters and 8), then a short line.
class NoticeLayoutTest : public testing::Test {
 protected:
  const std::string chinese_ = Repeated("字", 40);
  const std::array<std::string_view, 2> paragraphs_ = {chinese_, "short line"};
};

TEST_F(NoticeLayoutTest, AtOneLinesAndButtonSitAtTheGivenSizes) {
  const NoticeLayout layout = LayOutWith(paragraphs_, {1}, Scale());
  EXPECT_EQ(layout.width, 420);
  EXPECT_EQ(layout.textLeft, 16);
  // Lines 18 pixels apart (ascent 11, descent 3, gap 4), 6 more between paragraphs.
  const std::vector<PlacedLine> lines = {{std::string_view(chinese_).substr(0, 32 * 3), 27},
                                         {std::string_view(chinese_).substr(32 * 3), 45},
                                         {"short line", 69}};
  EXPECT_EQ(layout.lines, lines);
  EXPECT_EQ(layout.button, (Rect{324, 90, 80, 26}));
  EXPECT_EQ(layout.height, 132);
}

// At 192 dpi, with the font opened at twice the size, every length doubles and the lines break
// where they do at 96: the text width doubles with the font.
TEST_F(NoticeLayoutTest, AtTwoEverythingIsTwiceAsLargeAndBreaksAlike) {
  const NoticeLayout one = LayOutWith(paragraphs_, {1}, Scale());
  const NoticeLayout two = LayOutWith(paragraphs_, {2}, Scale::FromDotsPerInch(192));
  EXPECT_EQ(two.width, 2 * one.width);
  EXPECT_EQ(two.height, 2 * one.height);
  EXPECT_EQ(two.textLeft, 2 * one.textLeft);
  EXPECT_EQ(two.button, (Rect{2 * one.button.x, 2 * one.button.y, 2 * one.button.width,
                              2 * one.button.height}));
  ASSERT_EQ(two.lines.size(), one.lines.size());
  for (std::size_t i = 0; i < one.lines.size(); ++i) {
    EXPECT_EQ(two.lines[i].text, one.lines[i].text) << "line " << i;
    EXPECT_EQ(two.lines[i].baseline, 2 * one.lines[i].baseline) << "line " << i;
  }
}

// Between whole factors, places across are scaled by their edges, as the main window's controls
// are: at 113 dpi the button spans the scaled 324 to 404 (381 to 476), 95 pixels where its width
// alone would round to 94.
TEST_F(NoticeLayoutTest, BetweenWholeFactorsPlacesRoundByTheirEdges) {
  struct Case {
    int dotsPerInch;
    int width;
    int textLeft;
    Rect buttonAcross;  // its y left 0
  };
  const Case cases[] = {
      {113, 494, 19, {381, 0, 95, 31}},
      {120, 525, 20, {405, 0, 100, 33}},
      {144, 630, 24, {486, 0, 120, 39}},
  };
  for (const Case& c : cases) {
    const NoticeLayout layout = LayOutWith(paragraphs_, {1}, Scale::FromDotsPerInch(c.dotsPerInch));
    EXPECT_EQ(layout.width, c.width) << c.dotsPerInch;
    EXPECT_EQ(layout.textLeft, c.textLeft) << c.dotsPerInch;
    EXPECT_EQ((Rect{layout.button.x, 0, layout.button.width, layout.button.height}), c.buttonAcross)
        << c.dotsPerInch;
  }
}

// Centred across the primary monitor, below the main window by a gap at the same scale, and kept
// on the monitor where it can be.
TEST(NoticeOrigin, BelowTheScaledMainWindowAndOnTheMonitor) {
  NoticeLayout atOne;
  atOne.width = 420;
  atOne.height = 132;
  NoticeLayout atTwo;
  atTwo.width = 840;
  atTwo.height = 264;
  struct Case {
    const char* monitor;
    Rect place;
    int dotsPerInch;
    const NoticeLayout& layout;
    Point origin;
  };
  const Case cases[] = {
      // The main window 387 × 214 at (766, 433); 16 pixels below it.
      {"1920 × 1080 at 96 dpi", {0, 0, 1920, 1080}, 96, atOne, {750, 663}},
      // The main window 774 × 428 at (573, 326); 32 pixels below it.
      {"1920 × 1080 at 192 dpi", {0, 0, 1920, 1080}, 192, atTwo, {540, 786}},
      {"right of another at 96 dpi", {1920, 0, 1920, 1080}, 96, atOne, {2670, 663}},
      {"below another at 192 dpi", {0, 1080, 1920, 1080}, 192, atTwo, {540, 1866}},
      // 606 would leave the notice's bottom rows off the monitor.
      {"1280 × 720 at 192 dpi: moved up", {0, 0, 1280, 720}, 192, atTwo, {220, 456}},
      {"smaller than the notice: its top-left corner", {-800, 0, 800, 200}, 192, atTwo, {-800, 0}},
  };
  for (const Case& c : cases) {
    const Point origin = NoticeOrigin(c.place, Scale::FromDotsPerInch(c.dotsPerInch), c.layout);
    EXPECT_EQ(origin, c.origin) << c.monitor << ": (" << origin.x << ", " << origin.y << ")";
  }
}

}  // namespace
}  // namespace pindrel::x11
