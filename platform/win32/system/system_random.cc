#include "platform/win32/system/system_random.h"

#include <windows.h>

#include "platform/win32/system/system_library.h"

namespace pindrel {

namespace {

using GenerateRandomCall = BOOLEAN(WINAPI*)(PVOID buffer, ULONG length);

// Spreads the bits of the process identifier over the whole number (Knuth's multiplier).
constexpr std::uint32_t kSpread = 2654435761U;

}  // namespace

std::uint32_t SystemRandom() {
  std::uint32_t number = 0;
  const HMODULE library = LoadSystemLibrary(L"advapi32.dll");
  const auto generate = SystemCall<GenerateRandomCall>(library, "SystemFunction036");
  const bool generated = generate != nullptr && generate(&number, sizeof number) != 0;
  if (library != nullptr) {
    FreeLibrary(library);
  }
  if (generated) {
    return number;
  }
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  const auto ticks = static_cast<std::uint64_t>(counter.QuadPart);
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32)) ^ (GetCurrentProcessId() * kSpread);
}

}  // namespace pindrel
