#include "platform/x11/window/widest_clock.h"

namespace pindrel::x11 {

namespace {

int WidthOf(int number, const DigitWidths& digits) {
  int width = 0;
  do {
    width += digits[static_cast<std::size_t>(number % 10)];
    number /= 10;
  } while (number > 0);
  return width;
}

// The number of `first` to `last` that is widest; the first of them when several are.
int WidestOf(int first, int last, const DigitWidths& digits) {
  int widest = first;
  for (int number = first + 1; number <= last; ++number) {
    if (WidthOf(number, digits) > WidthOf(widest, digits)) {
      widest = number;
    }
  }
  return widest;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace

LocalTime WidestClockTime(int firstYear, int lastYear, const DigitWidths& digits) {
  LocalTime widest;
  widest.year = WidestOf(firstYear, lastYear, digits);
  int widestDate = -1;
  for (int month = 1; month <= 12; ++month) {
    const int day = WidestOf(1, DaysInMonth(widest.year, month), digits);
    const int width = WidthOf(month, digits) + WidthOf(day, digits);
    if (width > widestDate) {
      widestDate = width;
      widest.month = month;
      widest.day = day;
    }
  }
  widest.hour = WidestOf(0, 23, digits);
  widest.minute = WidestOf(0, 59, digits);
  widest.second = WidestOf(1, 59, digits);
  return widest;
}

}  // namespace pindrel::x11
