// DateTime: a local date and time at whole-second resolution, held as days since
// 30 December 1899 00:00 with the time of day as the fraction, and its Chinese text.
#pragma once

#include <string>

#include "values/local_clock.h"
#include "values/short_text.h"

namespace pindrel {

struct DateTime {
  double days = 0;
};

// The fields of `time` as a DateTime; milliseconds are dropped, not rounded.
DateTime DateTimeFromLocalTime(const LocalTime& time);

// The present local date and time.
DateTime CurrentDateTime(LocalClock& clock);

// Year, month, day and time of day of `value`, rounded to the nearest second. Values beyond the
// years 100 to 9999 are taken as the nearest end of that span.
LocalTime BreakDateTime(DateTime value);

// "2024年6月5日9时41分7秒": the date, then the time of day without its trailing zero fields.
std::string DateTimeToText(DateTime value);
// The same text without the heap (it is at most 32 bytes long), for the status line's tick.
ShortText DateTimeShortText(DateTime value);

}  // namespace pindrel
