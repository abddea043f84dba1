// Sends every 32-bit integer through IntToText and back through TextToInt on all cores, and prints
// how many did not come back (it must be 0) and the pace.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "values/number_text.h"

namespace {

std::uint64_t CountMismatches(std::uint64_t first, std::uint64_t end) {
  std::uint64_t mismatches = 0;
  for (std::uint64_t n = first; n < end; ++n) {
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
    mismatches += pindrel::TextToInt(pindrel::IntToText(value)) != value;
  }
  return mismatches;
}

}  // namespace

int main() {
  constexpr std::uint64_t kCount = std::uint64_t{1} << 32;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::atomic<std::uint64_t> mismatches{0};
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      mismatches += CountMismatches(kCount * t / threads, kCount * (t + 1) / threads);
    });
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("integers: %llu, mismatches: %llu\n", static_cast<unsigned long long>(kCount),
              static_cast<unsigned long long>(mismatches.load()));
  std::printf("threads: %u, time: %.1f s, %.1f million integers per second\n", threads, seconds,
              static_cast<double>(kCount) / seconds / 1e6);
  return mismatches == 0 ? 0 : 1;
}
