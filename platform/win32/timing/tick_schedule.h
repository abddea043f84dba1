// The click timer's schedule: expiries at start + period, start + 2 × period and so on, on a
// clock that only goes forward, so that the time a tick takes never shifts the next one. A tick
// taken late is not made up for: the next one is the first of the schedule still to come.
#pragma once

#include <cstdint>

namespace pindrel {

// The first expiry after `now` of the schedule through `previous` with `period` (above 0), all
// in the same units.
constexpr std::int64_t NextExpiryAfter(std::int64_t previous, std::int64_t period,
                                       std::int64_t now) {
  const std::int64_t next = previous + period;
  if (next > now) {
    return next;
  }
  return next + ((now - next) / period + 1) * period;
}

}  // namespace pindrel
