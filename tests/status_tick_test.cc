#include "status/status_tick.h"

#include <gtest/gtest.h>

#include <ostream>

#include "fake/program_fixture.h"

namespace pindrel {
namespace {

using StatusTickTest = RunningProgram;

TEST_F(StatusTickTest, LabelsStayEmptyUntilTheFirstTickAfter100Ms) {
  desktop.AdvanceClock(99);
  EXPECT_EQ(desktop.Text(Control::提示标签1), "");
  EXPECT_EQ(desktop.Text(Control::提示标签2), "");
  desktop.AdvanceClock(1);
  EXPECT_EQ(desktop.Text(Control::提示标签1), "X坐标0  Y坐标0");
  EXPECT_EQ(desktop.Text(Control::提示标签2), "2024年6月5日9时41分7秒");
}

struct StatusCase {
  Point cursor;
  LocalTime time;
  const char* coordinates;
  const char* clock;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << c.coordinates;
}

class StatusTextTest : public RunningProgram, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTextTest, ShowsCursorAndClock) {
  desktop.MoveCursorTo(GetParam().cursor);
  desktop.SetLocalTime(GetParam().time);
  desktop.AdvanceClock(100);
  EXPECT_EQ(desktop.Text(Control::提示标签1), GetParam().coordinates);
  EXPECT_EQ(desktop.Text(Control::提示标签2), GetParam().clock);
}

INSTANTIATE_TEST_SUITE_P(
    Situations, StatusTextTest,
    ::testing::Values(StatusCase{{1920, 1080},
                                 {2024, 6, 5, 9, 41, 7},
                                 "X坐标1920  Y坐标1080",
                                 "2024年6月5日9时41分7秒"},
                      StatusCase{{0, 0}, {2024, 6, 5, 0, 0, 0}, "X坐标0  Y坐标0", "2024年6月5日"},
                      StatusCase{{-1280, 300},
                                 {2024, 12, 31, 23, 59, 59},
                                 "X坐标-1280  Y坐标300",
                                 "2024年12月31日23时59分59秒"}));

TEST_F(StatusTickTest, RewritesTenTimesASecondAndTheClockMovesOnceASecond) {
  desktop.SetLocalTime({2024, 6, 5, 9, 41, 7, 950});
  desktop.AdvanceClock(100);
  EXPECT_EQ(desktop.Text(Control::提示标签2), "2024年6月5日9时41分8秒");
  const int writes = desktop.WriteCount(Control::提示标签1);
  desktop.AdvanceClock(1000);
  EXPECT_EQ(desktop.WriteCount(Control::提示标签1), writes + 10);
  EXPECT_EQ(desktop.Text(Control::提示标签2), "2024年6月5日9时41分9秒");
}

TEST_F(StatusTickTest, ShowsWhereTheLastClickLeftTheCursor) {
  desktop.TypeInto(Control::编辑框1, "100");
  desktop.TypeInto(Control::编辑框2, "200");
  desktop.TypeInto(Control::编辑框3, "300");
  desktop.TypeInto(Control::编辑框4, "400");
  desktop.PressKey(vk::kF9);
  desktop.AdvanceClock(2700);
  EXPECT_EQ(desktop.Text(Control::提示标签1), "X坐标276  Y坐标303");
}

TEST_F(StatusTickTest, AnUnreadableCursorKeepsTheCoordinatesButTheClockMoves) {
  desktop.MoveCursorTo({10, 20});
  desktop.AdvanceClock(100);
  desktop.MakeCursorUnreadable();
  desktop.MoveCursorTo({30, 40});
  desktop.AdvanceClock(1000);
  EXPECT_EQ(desktop.Text(Control::提示标签1), "X坐标10  Y坐标20");
  EXPECT_EQ(desktop.Text(Control::提示标签2), "2024年6月5日9时41分8秒");
}

}  // namespace
}  // namespace pindrel
