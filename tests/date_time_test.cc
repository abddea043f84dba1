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
  for (const LocalTime& date :
       {LocalTime{2024, 2, 29}, LocalTime{2000, 2, 29}, LocalTime{1900, 3, 1},
        LocalTime{2038, 1, 19, 3, 14, 7}, LocalTime{1600, 1, 1}, LocalTime{9999, 12, 31}}) {
    const LocalTime back = BreakDateTime(DateTimeFromLocalTime(date));
    EXPECT_EQ(back.year, date.year);
    EXPECT_EQ(back.month, date.month);
    EXPECT_EQ(back.day, date.day);
    EXPECT_EQ(back.second, date.second);
  }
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
