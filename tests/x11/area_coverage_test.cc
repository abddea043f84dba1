#include "platform/x11/window/area_coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/x11/window/outline_face.h"
#include "ui/skin/polygon_fill.h"
#include "ui/skin/text_glyphs.h"

namespace pindrel::x11 {
namespace {

using skin::PolygonPoint;

struct Shape {
  std::string name;
  std::vector<PolygonPoint> points;
  std::vector<std::uint16_t> ends;
  int width;
  int height;
  std::vector<std::uint8_t> coverage;
};

// Shapes whose area in each pixel is known exactly.
TEST(FillByArea, EachPixelGetsTheAreaOfItThatLiesInside) {
  const std::vector<Shape> shapes = {
      {"a square on one pixel", {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, {4}, 3, 1, {0, 255, 0}},
      {"half pixels at the sides",
       {{0.5, 0}, {2.5, 0}, {2.5, 1}, {0.5, 1}},
       {4},
       3,
       1,
       {128, 255, 128}},
      {"a quarter of a pixel at each corner",
       {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}},
       {4},
       2,
       2,
       {64, 64, 64, 64}},
      {"a slanting side cuts pixels in half",
       {{0, 0}, {2, 0}, {0, 2}},
       {3},
       2,
       2,
       {255, 128, 128, 0}},
      {"the same triangle wound the other way",
       {{0, 0}, {0, 2}, {2, 0}},
       {3},
       2,
       2,
       {255, 128, 128, 0}},
      {"overlapping contours wound alike are filled once",
       {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {1, 0}, {3, 0}, {3, 1}, {1, 1}},
       {4, 8},
       3,
       1,
       {255, 255, 255}},
      {"a contour wound the other way cuts a hole",
       {{0, 0}, {3, 0}, {3, 1}, {0, 1}, {1, 0}, {1, 1}, {2, 1}, {2, 0}},
       {4, 8},
       3,
       1,
       {255, 0, 255}},
      {"parts outside the image are cut off",
       {{-1, -1}, {1.5, -1}, {1.5, 5}, {-1, 5}},
       {4},
       2,
       2,
       {255, 128, 255, 128}},
  };
  for (const Shape& shape : shapes) {
    EXPECT_EQ(FillByArea(shape.points, shape.ends, shape.width, shape.height), shape.coverage)
        << shape.name;
  }
  EXPECT_TRUE(FillByArea(shapes.front().points, shapes.front().ends, 0, 1).empty());
}

// The carried glyphs come out as the sampling fill of the pictures draws them, to within the
// sixteenth of a pixel its rows are cut into, and with the same ink in all.
TEST(FillByArea, GlyphsMatchTheSamplingFill) {
  for (const int size : {11, 12, 16, 24}) {
    for (const char32_t character : std::u32string_view(U"0X:g(年时坐标移动启")) {
      const skin::CharacterOutline glyph = *skin::TextGlyphOf(character);
      const double scale = size / static_cast<double>(skin::OutlineUnitsPerEm());
      std::vector<PolygonPoint> placed;
      for (const skin::OutlinePoint& point : glyph.outline.points) {
        placed.push_back({point.x * scale + 1, size - point.y * scale});
      }
      const int width = static_cast<int>(std::ceil(glyph.advance * scale)) + 2;
      const int height = size + size / 2;
      const std::vector<std::uint8_t> byArea =
          FillByArea(placed, glyph.outline.contourEnds, width, height);
      const std::vector<std::uint8_t> sampled =
          skin::FillPolygons(placed, glyph.outline.contourEnds, width, height);
      ASSERT_EQ(byArea.size(), sampled.size());
      long inkByArea = 0;
      long inkSampled = 0;
      for (std::size_t i = 0; i < byArea.size(); ++i) {
        EXPECT_NEAR(byArea[i], sampled[i], 255 / 16)
            << size << " U+" << static_cast<int>(character);
        inkByArea += byArea[i];
        inkSampled += sampled[i];
      }
      EXPECT_NEAR(inkByArea, inkSampled, inkSampled / 100 + 255) << size;
    }
  }
}

}  // namespace
}  // namespace pindrel::x11
