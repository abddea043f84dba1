// The program's one pseudo-random generator: a linear congruential generator with 15-bit output,
// seeded with 1 at start and never reseeded, so every run draws the same sequence; another seed
// only when the user chooses one.
#pragma once

#include <cstdint>

namespace pindrel {

class RandomSource {
 public:
  RandomSource() = default;
  explicit RandomSource(std::uint32_t seed) : seed_(seed) {}

  // Advances the state by one step and returns the next raw value, 0 to 32767.
  std::int32_t NextRaw();

  // A value between the two bounds, given in either order. A negative bound counts as 0; equal
  // bounds give their value without advancing the generator; otherwise the lower bound plus a raw
  // value modulo (span + 1), so never more than 32767 above the lower bound.
  std::int32_t Between(std::int32_t first, std::int32_t second);

 private:
  std::uint32_t seed_ = 1;
};

}  // namespace pindrel
