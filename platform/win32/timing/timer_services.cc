#include "platform/win32/timing/timer_services.h"

#include "platform/win32/system/system_library.h"

namespace pindrel {

namespace {

// Not named by every SDK the program is built with.
constexpr DWORD kHighResolutionTimer = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION

using TimePeriodCall = UINT(WINAPI*)(UINT);
constexpr UINT kFinestClockMs = 1;
constexpr UINT kNoError = 0;  // TIMERR_NOERROR

}  // namespace

TimerServices::~TimerServices() {
  if (clockLibrary_ != nullptr) {
    FreeLibrary(clockLibrary_);
  }
}

HANDLE TimerServices::CreateTimer(bool highResolution) {
  return CreateWaitableTimerExW(nullptr, nullptr, highResolution ? kHighResolutionTimer : 0,
                                TIMER_ALL_ACCESS);
}

bool TimerServices::Arm(HANDLE timer, LONGLONG dueIn100ns, LONG periodMs) {
  LARGE_INTEGER due;
  // Negative: relative to now.
  due.QuadPart = -dueIn100ns;
  return SetWaitableTimer(timer, &due, periodMs, nullptr, nullptr, FALSE) != 0;
}

bool TimerServices::RaiseSystemClock() {
  if (clockLibrary_ == nullptr) {
    clockLibrary_ = LoadSystemLibrary(L"winmm.dll");
  }
  const auto begin = SystemCall<TimePeriodCall>(clockLibrary_, "timeBeginPeriod");
  return begin != nullptr && begin(kFinestClockMs) == kNoError;
}

void TimerServices::LowerSystemClock() {
  if (const auto end = SystemCall<TimePeriodCall>(clockLibrary_, "timeEndPeriod")) {
    end(kFinestClockMs);
  }
}

}  // namespace pindrel
