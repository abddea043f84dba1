#include "clicker/corner_capture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "fake/program_fixture.h"

namespace pindrel {
namespace {

using CornerCaptureTest = RunningProgram;

TEST_F(CornerCaptureTest, F7AloneAsksForTheOtherCorner) {
  PressAt(vk::kF7, {100, 200});
  EXPECT_EQ(RangeFields(), (std::array<std::string, 4>{"100", "200", "", ""}));
  EXPECT_EQ(desktop.Text(Control::提示标签7), "按F7获取（x：100 y：200）");
  EXPECT_EQ(desktop.Text(Control::提示标签8), "按F8获取");
  EXPECT_EQ(desktop.Text(Control::提示标签3), "请按F8获取右下角坐标");

  PressAt(vk::kF7, {5, 6});
  EXPECT_EQ(RangeFields(), (std::array<std::string, 4>{"5", "6", "", ""}));
  EXPECT_EQ(desktop.Text(Control::提示标签3), "请按F8获取右下角坐标");
}

TEST_F(CornerCaptureTest, F8AloneAsksForTheOtherCorner) {
  PressAt(vk::kF8, {300, 400});
  EXPECT_EQ(RangeFields(), (std::array<std::string, 4>{"", "", "300", "400"}));
  EXPECT_EQ(desktop.Text(Control::提示标签8), "按F8获取（x：300 y：400）");
  EXPECT_EQ(desktop.Text(Control::提示标签7), "按F7获取    pindrel.example");
  EXPECT_EQ(desktop.Text(Control::提示标签3), "请按F7获取左上角坐标");
}

struct RangeCase {
  const char* name;
  std::uint32_t firstKey;
  Point first;
  std::uint32_t secondKey;
  Point second;
  std::array<std::string, 4> fields;
  const char* topLeftReport;
  const char* bottomRightReport;
  const char* status;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}

class RangeCheckTest : public RunningProgram, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeCheckTest, BothCornersGiveTheRangeAndItsStatus) {
  const RangeCase& c = GetParam();
  PressAt(c.firstKey, c.first);
  PressAt(c.secondKey, c.second);
  EXPECT_EQ(RangeFields(), c.fields);
  EXPECT_EQ(desktop.Text(Control::提示标签7), c.topLeftReport);
  EXPECT_EQ(desktop.Text(Control::提示标签8), c.bottomRightReport);
  EXPECT_EQ(desktop.Text(Control::提示标签3), c.status);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeCheckTest,
                         ::testing::Values(RangeCase{"InOrder",
                                                     vk::kF7,
                                                     {100, 200},
                                                     vk::kF8,
                                                     {300, 400},
                                                     {"100", "200", "300", "400"},
                                                     "按F7获取（x：100 y：200）",
                                                     "按F8获取（x：300 y：400）",
                                                     "范围获取成功，请启动"},
                                           RangeCase{"ReversedByF8",
                                                     vk::kF7,
                                                     {100, 200},
                                                     vk::kF8,
                                                     {50, 60},
                                                     {"50", "60", "100", "200"},
                                                     "按F7获取（x：50 y：60）",
                                                     "按F8获取（x：100 y：200）",
                                                     "适配反向坐标成功，请启动"},
                                           RangeCase{"ReversedByF7",
                                                     vk::kF8,
                                                     {300, 400},
                                                     vk::kF7,
                                                     {500, 600},
                                                     {"300", "400", "500", "600"},
                                                     "按F7获取（x：300 y：400）",
                                                     "按F8获取（x：500 y：600）",
                                                     "适配反向范围坐标成功，请启动"},
                                           RangeCase{"SamePointCountsAsReversed",
                                                     vk::kF7,
                                                     {150, 150},
                                                     vk::kF8,
                                                     {150, 150},
                                                     {"150", "150", "150", "150"},
                                                     "按F7获取（x：150 y：150）",
                                                     "按F8获取（x：150 y：150）",
                                                     "适配反向坐标成功，请启动"},
                                           RangeCase{"ReversedInXOnly",
                                                     vk::kF7,
                                                     {300, 100},
                                                     vk::kF8,
                                                     {100, 400},
                                                     {"300", "100", "100", "400"},
                                                     "按F7获取（x：300 y：100）",
                                                     "按F8获取（x：100 y：400）",
                                                     "范围获取成功，请启动"},
                                           RangeCase{"ReversedInYOnly",
                                                     vk::kF7,
                                                     {100, 400},
                                                     vk::kF8,
                                                     {300, 100},
                                                     {"100", "400", "300", "100"},
                                                     "按F7获取（x：100 y：400）",
                                                     "按F8获取（x：300 y：100）",
                                                     "范围获取成功，请启动"},
                                           RangeCase{"Negative",
                                                     vk::kF7,
                                                     {-1200, 50},
                                                     vk::kF8,
                                                     {-300, 700},
                                                     {"-1200", "50", "-300", "700"},
                                                     "按F7获取（x：-1200 y：50）",
                                                     "按F8获取（x：-300 y：700）",
                                                     "范围获取成功，请启动"},
                                           RangeCase{"NegativeReversed",
                                                     vk::kF7,
                                                     {-300, 700},
                                                     vk::kF8,
                                                     {-1200, 50},
                                                     {"-1200", "50", "-300", "700"},
                                                     "按F7获取（x：-1200 y：50）",
                                                     "按F8获取（x：-300 y：700）",
                                                     "适配反向坐标成功，请启动"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CornerCaptureTest, SwapMovesTheTextsAsTheyAre) {
  desktop.TypeInto(Control::编辑框3, "０１２");  // typed by hand, not captured
  desktop.TypeInto(Control::编辑框4, "3 apples");
  PressAt(vk::kF7, {500, 500});
  EXPECT_EQ(RangeFields(), (std::array<std::string, 4>{"０１２", "3 apples", "500", "500"}));
}

TEST_F(CornerCaptureTest, AnUnreadableCursorChangesNothing) {
  PressAt(vk::kF7, {100, 200});
  desktop.MakeCursorUnreadable();
  desktop.PressKey(vk::kF8);
  desktop.PressKey(vk::kF7);
  EXPECT_EQ(RangeFields(), (std::array<std::string, 4>{"100", "200", "", ""}));
  EXPECT_EQ(desktop.Text(Control::提示标签7), "按F7获取（x：100 y：200）");
  EXPECT_EQ(desktop.Text(Control::提示标签8), "按F8获取");
  EXPECT_EQ(desktop.Text(Control::提示标签3), "请按F8获取右下角坐标");
}

}  // namespace
}  // namespace pindrel
