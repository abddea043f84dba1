// FillPolygons: the exact share of each pixel that polygons cover, under the non-zero winding rule
// that glyph outlines are drawn with.
#include "ui/skin/polygon_fill.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pindrel::skin {
namespace {

struct FillCase {
  std::string_view name;
  std::vector<PolygonPoint> points;
  std::vector<std::uint16_t> ends;
  int side;  // of the square image
  std::vector<std::uint8_t> coverage;

  friend void PrintTo(const FillCase& fill, std::ostream* out) { *out << fill.name; }
};

// A square's corners, clockwise on the screen (y down) or the other way round.
std::vector<PolygonPoint> Square(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}
std::vector<PolygonPoint> ReversedSquare(double left, double top, double right, double bottom) {
  return {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
}

std::vector<PolygonPoint> Joined(std::vector<PolygonPoint> first,
                                 const std::vector<PolygonPoint>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const FillCase kCases[] = {
    {"SquareOnPixelEdges",
     Square(1, 1, 3, 3),
     {4},
     4,
     {0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0}},
    {"SquareOnPixelMiddles",
     Square(0.5, 0.5, 2.5, 2.5),
     {4},
     3,
     {64, 128, 64, 128, 255, 128, 64, 128, 64}},
    {"DiagonalHalvesItsPixels", {{0, 0}, {2, 0}, {0, 2}}, {3}, 2, {255, 128, 128, 0}},
    {"InnerContourTurningTheSameWayAddsNothing",
     Joined(Square(0, 0, 3, 3), Square(1, 1, 2, 2)),
     {4, 8},
     3,
     {255, 255, 255, 255, 255, 255, 255, 255, 255}},
    {"InnerContourTurningTheOtherWayCutsAHole",
     Joined(Square(0, 0, 3, 3), ReversedSquare(1, 1, 2, 2)),
     {4, 8},
     3,
     {255, 255, 255, 255, 0, 255, 255, 255, 255}},
    {"OverlappingContoursCoverOnce",
     Joined(Square(0, 0, 2, 1), Square(1, 0, 3, 1)),
     {4, 8},
     3,
     {255, 255, 255, 0, 0, 0, 0, 0, 0}},
    {"PartsOutsideTheImageAreCut", Square(-5, 1, 9, 2), {4}, 2, {0, 0, 255, 255}},
    {"ContourEndPastTheLastPointEndsThere", Square(0, 0, 1, 1), {4, 9}, 2, {255, 0, 0, 0}},
};

class PolygonFillTest : public testing::TestWithParam<FillCase> {};

TEST_P(PolygonFillTest, CoversEachPixelByItsShare) {
  const FillCase& fill = GetParam();
  EXPECT_EQ(FillPolygons(fill.points, fill.ends, fill.side, fill.side), fill.coverage);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PolygonFillTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FillCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pindrel::skin
