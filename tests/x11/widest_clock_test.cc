#include "platform/x11/window/widest_clock.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "values/date_time.h"

namespace pindrel::x11 {
namespace {

constexpr int kChineseWidth = 11;

std::string ClockText(const LocalTime& time) {
  return DateTimeToText(DateTimeFromLocalTime(time));
}

// Digits by the table, every other character (the Chinese units) kChineseWidth.
int Measure(const std::string& text, const DigitWidths& digits) {
  int width = 0;
  for (unsigned char c : text) {
    if (c >= '0' && c <= '9') {
      width += digits[c - '0'];
    } else if (c >= 0xC0) {
      width += kChineseWidth;
    }
  }
  return width;
}

TEST(WidestClockTime, TakesEveryFieldAtItsWidestDigits) {
  struct Case {
    const char* what;
    DigitWidths digits;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"tabular digits: the first text with every field in two digits",
       {6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
       "2000年10月10日10时10分10秒"},
      {"a wide 8", {6, 6, 6, 6, 6, 6, 6, 6, 9, 6}, "2088年10月18日18时18分18秒"},
      {"a narrow 1", {7, 3, 7, 7, 7, 7, 7, 7, 7, 7}, "2000年10月20日20时20分20秒"},
      {"a wide 9: 19 beats 10 to 18 as a day but 12 stays the month",
       {6, 6, 6, 6, 6, 6, 6, 6, 6, 8},
       "2099年10月19日19时19分19秒"},
      {"a wide 3, a narrow 1: the month 3 as wide as 10, the day 30 in a month that has it",
       {7, 2, 5, 9, 5, 5, 5, 5, 5, 5},
       "2033年3月30日23时33分33秒"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClockText(WidestClockTime(2000, 2100, c.digits)), c.text) << c.what;
  }
}

TEST(WidestClockTime, KeepsToTheGivenYears) {
  const DigitWidths wideNine = {6, 6, 6, 6, 6, 6, 6, 6, 6, 9};
  EXPECT_EQ(WidestClockTime(1970, 2038, wideNine).year, 1999);
  EXPECT_EQ(WidestClockTime(2000, 2038, wideNine).year, 2009);
  EXPECT_EQ(WidestClockTime(2026, 2026, wideNine).year, 2026);
}

// Against every day of the years and every second of the day, for digit widths drawn at random:
// no clock text is wider than the one chosen.
TEST(WidestClockTime, NoDayOrSecondGivesAWiderText) {
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int> width(3, 9);
  for (int round = 0; round < 4; ++round) {
    DigitWidths digits{};
    for (int& digit : digits) {
      digit = width(random);
    }
    const LocalTime chosen = WidestClockTime(2000, 2100, digits);
    const int chosenWidth = Measure(ClockText(chosen), digits);
    for (DateTime day = DateTimeFromLocalTime({.year = 2000, .month = 1, .day = 1});
         BreakDateTime(day).year <= 2100; day.days += 1) {
      LocalTime time = BreakDateTime(day);
      time.hour = chosen.hour;
      time.minute = chosen.minute;
      time.second = chosen.second;
      ASSERT_LE(Measure(ClockText(time), digits), chosenWidth) << ClockText(time);
    }
    LocalTime time = chosen;
    for (int second = 0; second < 86400; ++second) {
      time.hour = second / 3600;
      time.minute = second / 60 % 60;
      time.second = second % 60;
      ASSERT_LE(Measure(ClockText(time), digits), chosenWidth) << ClockText(time);
    }
  }
}

}  // namespace
}  // namespace pindrel::x11
