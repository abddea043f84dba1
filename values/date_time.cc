#include "values/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace pindrel {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Days from 30 December 1899 to 1 January 1970.
constexpr std::int64_t kEpochOffsetDays = 25569;
// 1 January 100 and 31 December 9999 as day counts.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958465.0;

// Days since 1 January 1970 of a date in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, LocalTime& out) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  out.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  out.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

}  // namespace

[[gnu::hot]] DateTime DateTimeFromLocalTime(const LocalTime& time) {
  const std::int64_t days = DaysFromCivil(time.year, time.month, time.day) + kEpochOffsetDays;
  const std::int64_t seconds = time.hour * 3600 + time.minute * 60 + time.second;
  // The whole part counts days and the fraction is the time of day, whatever the sign: a day
  // before the start is a negative whole number and its time of day takes the value further below.
  const double fraction = static_cast<double>(seconds) / kSecondsPerDay;
  return {days < 0 ? static_cast<double>(days) - fraction : static_cast<double>(days) + fraction};
}

[[gnu::hot]] DateTime CurrentDateTime(LocalClock& clock) {
  return DateTimeFromLocalTime(clock.ReadLocalTime());
}

[[gnu::hot]] LocalTime BreakDateTime(DateTime value) {
  const double days = std::isnan(value.days) ? 0.0 : std::clamp(value.days, kFirstDay, kLastDay);
  const double whole = std::trunc(days);
  auto dayCount = static_cast<std::int64_t>(whole);
  auto seconds =
      static_cast<std::int64_t>(std::floor(std::fabs(days - whole) * kSecondsPerDay + 0.5));
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    ++dayCount;
  }
  LocalTime fields;
  CivilFromDays(dayCount - kEpochOffsetDays, fields);
  fields.hour = static_cast<int>(seconds / 3600);
  fields.minute = static_cast<int>(seconds / 60 % 60);
  fields.second = static_cast<int>(seconds % 60);
  return fields;
}

[[gnu::hot]] ShortText DateTimeShortText(DateTime value) {
  const LocalTime fields = BreakDateTime(value);
  ShortText text;
  text.AppendNumber(fields.year);
  text.Append("年");
  text.AppendNumber(fields.month);
  text.Append("月");
  text.AppendNumber(fields.day);
  text.Append("日");
  const bool showHour = fields.hour != 0 || fields.minute != 0 || fields.second != 0;
  const bool showMinute = fields.minute != 0 || fields.second != 0;
  if (showHour) {
    text.AppendNumber(fields.hour);
    text.Append("时");
  }
  if (showMinute) {
    text.AppendNumber(fields.minute);
    text.Append("分");
  }
  if (fields.second != 0) {
    text.AppendNumber(fields.second);
    text.Append("秒");
  }
  return text;
}

std::string DateTimeToText(DateTime value) {
  return DateTimeShortText(value).ToText();
}

}  // namespace pindrel
