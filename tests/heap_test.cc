// The program's use of the heap, watched through a replaced global allocator: a failed allocation
// of a text ends the program with its fatal message, and the status tick keeps nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "fake/program_fixture.h"

namespace {

struct HeapWatch {
  long liveBlocks = 0;
  long allocations = 0;
  std::size_t failSize = 0;  // the next allocation of exactly this many bytes fails; 0: none
};

HeapWatch heap;

}  // namespace

// The replacements stay out of line: inlined where the tests make and free objects, they let GCC's
// optimiser see malloc() paired with operator delete, or a new expression with free(), and warn of
// a mismatched deallocation that cannot happen.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (heap.failSize != 0 && size == heap.failSize) {
    heap.failSize = 0;
    throw std::bad_alloc();
  }
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  ++heap.liveBlocks;
  ++heap.allocations;
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (block != nullptr) {
    --heap.liveBlocks;
    std::free(block);
  }
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
  operator delete(block);
}

namespace pindrel {
namespace {

using HeapTest = RunningProgram;

TEST_F(HeapTest, MemoryForATextThatCannotBeHadEndsTheProgram) {
  desktop.MoveCursorTo({100, 200});
  // The report "按F7获取（x：100 y：200）" is 32 bytes; its block takes one more.
  heap.failSize = 33;
  desktop.PressKey(vk::kF7);
  heap.failSize = 0;
  EXPECT_EQ(desktop.ExitCode(), -1);
  ASSERT_TRUE(desktop.FatalMessage().has_value());
  EXPECT_NE(desktop.FatalMessage()->find(" 33 "), std::string::npos) << *desktop.FatalMessage();
}

TEST_F(HeapTest, AMillionStatusTicksKeepNothing) {
  desktop.MoveCursorTo({1920, 1080});
  desktop.AdvanceClock(100);
  const long liveAfterFirst = heap.liveBlocks;
  const long allocationsBefore = heap.allocations;
  constexpr long kTicks = 1'000'000;
  desktop.AdvanceClock(100 * (kTicks - 1));
  EXPECT_EQ(heap.liveBlocks, liveAfterFirst);
  const double perTick = static_cast<double>(heap.allocations - allocationsBefore) / (kTicks - 1);
  std::printf("status tick: %.2f allocations per tick, %ld blocks live\n", perTick,
              heap.liveBlocks);
  EXPECT_EQ(desktop.WriteCount(Control::提示标签1), kTicks);
}

}  // namespace
}  // namespace pindrel
