// The system's random source on Windows, for a seed that differs at every start: RtlGenRandom
// (advapi32's SystemFunction036), found while the program runs. Should the system not give it,
// the number is made of the performance counter and the process identifier, which still differ
// from one start to the next.
#pragma once

#include <cstdint>

namespace pindrel {

std::uint32_t SystemRandom();

}  // namespace pindrel
