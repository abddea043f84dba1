// What one tick costs: time per call, heap blocks obtained per call, and blocks still held.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "clicker/click_tick.h"
#include "fake/fake_desktop.h"
#include "status/status_tick.h"
#include "values/number_text.h"

namespace {
long allocations = 0;
long liveBlocks = 0;
}  // namespace

void* operator new(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  ++allocations;
  ++liveBlocks;
  return block;
}

void operator delete(void* block) noexcept {
  if (block != nullptr) {
    --liveBlocks;
    std::free(block);
  }
}

void operator delete(void* block, std::size_t) noexcept {
  operator delete(block);
}

namespace pindrel {
namespace {

class NoEvents : public ControlEvents {
  void OnEvent(Control, ControlEvent, std::int32_t, std::int32_t) override {}
};

// Measures the heap over a fixed number of calls, apart from the benchmark's own bookkeeping,
// then times the calls.
template <typename Body>
void MeasureHeap(benchmark::State& state, Body body) {
  constexpr long kCalls = 100000;
  for (int call = 0; call < 8192; ++call) {
    body();  // sizes the desktop's stored texts and its record of clicks
  }
  const long allocationsBefore = allocations;
  const long liveBefore = liveBlocks;
  for (long call = 0; call < kCalls; ++call) {
    body();
  }
  const long obtained = allocations - allocationsBefore;
  const long kept = liveBlocks - liveBefore;
  state.counters["blocks_per_call"] = static_cast<double>(obtained) / static_cast<double>(kCalls);
  state.counters["blocks_kept"] = static_cast<double>(kept);
  for (auto _ : state) {
    body();
  }
}

void BM_StatusTick(benchmark::State& state) {
  FakeDesktop desktop;
  NoEvents events;
  desktop.CreateMainWindow(events);
  desktop.MoveCursorTo({-1280, 1080});
  MeasureHeap(state, [&] { StatusTick(desktop); });
}
BENCHMARK(BM_StatusTick);

void BM_ClickTickInRange(benchmark::State& state) {
  FakeDesktop desktop;
  NoEvents events;
  desktop.CreateMainWindow(events);
  desktop.TypeInto(Control::编辑框1, "100");
  desktop.TypeInto(Control::编辑框2, "200");
  desktop.TypeInto(Control::编辑框3, "300");
  desktop.TypeInto(Control::编辑框4, "400");
  RandomSource random;
  long calls = 0;
  MeasureHeap(state, [&] {
    ClickTick(desktop, random);
    if (++calls % 4096 == 0) {
      desktop.ForgetButtonEvents();
    }
  });
}
BENCHMARK(BM_ClickTickInRange);

void BM_TextToInt(benchmark::State& state, const char* text) {
  const std::string input = text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextToInt(input));
  }
}
BENCHMARK_CAPTURE(BM_TextToInt, plain, "2600");
BENCHMARK_CAPTURE(BM_TextToInt, full_width, "３９００");
BENCHMARK_CAPTURE(BM_TextToInt, smallest, "-2147483648");
BENCHMARK_CAPTURE(BM_TextToInt, not_a_number, "  abc");

}  // namespace
}  // namespace pindrel

BENCHMARK_MAIN();
