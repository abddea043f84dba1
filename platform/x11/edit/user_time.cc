#include "platform/x11/edit/user_time.h"

#include <cstdint>

namespace pindrel::x11 {

bool IsLaterServerTime(unsigned long candidate, unsigned long reference) {
  const auto ahead = static_cast<std::uint32_t>(candidate - reference);
  return ahead != 0 && ahead < (std::uint32_t{1} << 31);
}

bool LatestUserTime::Note(unsigned long time) {
  const auto serverTime = static_cast<std::uint32_t>(time);
  if (serverTime == 0 || (latest_ && !IsLaterServerTime(serverTime, *latest_))) {
    return false;
  }
  latest_ = serverTime;
  return true;
}

}  // namespace pindrel::x11
