#include "values/random_source.h"

#include <algorithm>

namespace pindrel {

namespace {
constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;
constexpr std::int32_t kLargestSpan = 2147483646;
}  // namespace

std::int32_t RandomSource::NextRaw() {
  seed_ = seed_ * kMultiplier + kIncrement;
  return static_cast<std::int32_t>((seed_ >> 16) & 0x7FFF);
}

std::int32_t RandomSource::Between(std::int32_t first, std::int32_t second) {
  const std::int32_t a = std::max(first, 0);
  const std::int32_t b = std::max(second, 0);
  const std::int32_t lo = std::min(a, b);
  const std::int32_t hi = std::max(a, b);
  if (lo == hi) {
    return lo;
  }
  const std::int32_t span = std::min(hi - lo, kLargestSpan);
  return lo + NextRaw() % (span + 1);
}

}  // namespace pindrel
