#include "values/date_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "values/text.h"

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

// Collects the pieces of a date text in a fixed buffer, so only the finished text is allocated.
class TextBuilder {
 public:
  void Number(int value) {
    const auto result =
        std::to_chars(buffer_.data() + used_, buffer_.data() + buffer_.size(), value);
    used_ = static_cast<std::size_t>(result.ptr - buffer_.data());
  }

  void Literal(std::string_view literal) {
    std::copy(literal.begin(), literal.end(), buffer_.data() + used_);
    used_ += literal.size();
  }

  std::string Finish() const {
    std::string text = ReserveText(used_);
    text.assign(buffer_.data(), used_);
    return text;
  }

 private:
  // Six numbers of at most 11 characters and six 3-byte units fit with room to spare.
  std::array<char, 96> buffer_{};
  std::size_t used_ = 0;
};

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

[[gnu::hot]] std::string DateTimeToText(DateTime value) {
  const LocalTime fields = BreakDateTime(value);
  TextBuilder text;
  text.Number(fields.year);
  text.Literal("年");
  text.Number(fields.month);
  text.Literal("月");
  text.Number(fields.day);
  text.Literal("日");
  const bool showHour = fields.hour != 0 || fields.minute != 0 || fields.second != 0;
  const bool showMinute = fields.minute != 0 || fields.second != 0;
  if (showHour) {
    text.Number(fields.hour);
    text.Literal("时");
  }
  if (showMinute) {
    text.Number(fields.minute);
    text.Literal("分");
  }
  if (fields.second != 0) {
    text.Number(fields.second);
    text.Literal("秒");
  }
  return text.Finish();
}

}  // namespace pindrel
