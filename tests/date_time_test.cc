#include "values/date_time.h"

#include <gtest/gtest.h>

#include <ostream>

#include <limits>

namespace pindrel {
namespace {

LocalTime June5(int hour, int minute, int second, int millisecond = 0) {
  return {2024, 6, 5, hour, minute, second, millisecond};
}

TEST(DateTimeTest, CountsDaysFromThe30thOfDecember1899) {
  EXPECT_DOUBLE_EQ(DateTimeFromLocalTime({1899, 12, 30}).days, 0.0);
  EXPECT_DOUBLE_EQ(DateTimeFromLocalTime({1970, 1, 1}).days, 25569.0);
  EXPECT_DOUBLE_EQ(DateTimeFromLocalTime(June5(9, 41, 7)).days, 45448.0 + 34867.0 / 86400.0);
  EXPECT_DOUBLE_EQ(DateTimeFromLocalTime(June5(9, 41, 7, 999)).days,
                   DateTimeFromLocalTime(June5(9, 41, 7)).days);
}

TEST(DateTimeTest, BreaksIntoFieldsRoundingToTheNearestSecond) {
  const LocalTime fields = BreakDateTime({45448.0 + 34867.6 / 86400.0});
  EXPECT_EQ(fields.year, 2024);
  EXPECT_EQ(fields.month, 6);
  EXPECT_EQ(fields.day, 5);
  EXPECT_EQ(fields.hour, 9);
  EXPECT_EQ(fields.minute, 41);
  EXPECT_EQ(fields.second, 8);

  const LocalTime nextDay = BreakDateTime({45448.0 + 86399.7 / 86400.0});
  EXPECT_EQ(nextDay.day, 6);
  EXPECT_EQ(nextDay.hour, 0);
  EXPECT_EQ(nextDay.second, 0);
}

TEST(DateTimeTest, LeapDaysAndCenturies) {
  struct DayCase {
    LocalTime date;
    double days;
  };
  for (const DayCase& c : {DayCase{{2024, 2, 29}, 45351.0}, DayCase{{2024, 3, 1}, 45352.0},
                           DayCase{{2000, 2, 29}, 36585.0}, DayCase{{2000, 3, 1}, 36586.0},
                           DayCase{{1900, 2, 28}, 60.0}, DayCase{{1900, 3, 1}, 61.0},
                           DayCase{{2100, 2, 28}, 73109.0}, DayCase{{2100, 3, 1}, 73110.0},
                           DayCase{{1600, 2, 29}, -109512.0}, DayCase{{1600, 3, 1}, -109511.0},
                           DayCase{{100, 1, 1}, -657434.0}, DayCase{{9999, 12, 31}, 2958465.0}}) {
    SCOPED_TRACE(c.days);
    EXPECT_DOUBLE_EQ(DateTimeFromLocalTime(c.date).days, c.days);
    const LocalTime back = BreakDateTime({c.days});
    EXPECT_EQ(back.year, c.date.year);
    EXPECT_EQ(back.month, c.date.month);
    EXPECT_EQ(back.day, c.date.day);
  }
}

TEST(DateTimeTest, TimesOfDayBeforeTheFirstDayCountDownwards) {
  EXPECT_DOUBLE_EQ(DateTimeFromLocalTime({1899, 12, 29, 6, 0, 0}).days, -1.25);
  EXPECT_EQ(DateTimeToText(DateTimeFromLocalTime({1899, 12, 29, 6, 0, 0})), "1899年12月29日6时");
  EXPECT_EQ(DateTimeToText(DateTimeFromLocalTime({1600, 3, 1, 18, 30, 15})),
            "1600年3月1日18时30分15秒");
}

struct TextCase {
  LocalTime time;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.text;
}

class DateTimeToTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeToTextTest, LeavesOutTrailingZeroFields) {
  EXPECT_EQ(DateTimeToText(DateTimeFromLocalTime(GetParam().time)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Times, DateTimeToTextTest,
    ::testing::Values(TextCase{June5(9, 41, 7), "2024年6月5日9时41分7秒"},
                      TextCase{June5(9, 41, 0), "2024年6月5日9时41分"},
                      TextCase{June5(9, 0, 0), "2024年6月5日9时"},
                      TextCase{June5(0, 0, 0), "2024年6月5日"},
                      TextCase{June5(0, 0, 5), "2024年6月5日0时0分5秒"},
                      TextCase{June5(0, 5, 0), "2024年6月5日0时5分"},
                      TextCase{June5(10, 0, 5), "2024年6月5日10时0分5秒"},
                      TextCase{{2024, 12, 31, 23, 59, 59}, "2024年12月31日23时59分59秒"},
                      TextCase{June5(9, 41, 7, 999), "2024年6月5日9时41分7秒"}));

TEST(DateTimeToTextTest, ValuesOutsideTheCalendarStillMakeAText) {
  EXPECT_EQ(DateTimeToText({1e300}), "9999年12月31日");
  EXPECT_EQ(DateTimeToText({-1e300}), "100年1月1日");
  EXPECT_EQ(DateTimeToText({std::numeric_limits<double>::quiet_NaN()}), "1899年12月30日");
}

}  // namespace
}  // namespace pindrel
