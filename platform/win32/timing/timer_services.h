// The desktop's services the click timer is made of: waitable timers, high-resolution where the
// system has them, and the rate of the system clock, which paces plain timers. Tests stand in for
// a system that refuses one of them.
#pragma once

#include <windows.h>

namespace pindrel {

class TimerServices {
 public:
  TimerServices() = default;
  TimerServices(const TimerServices&) = delete;
  TimerServices& operator=(const TimerServices&) = delete;
  virtual ~TimerServices();

  // A waitable timer that resets itself when a wait is satisfied, high-resolution when asked
  // for; null when the system has no such timer (Windows before 10 1803 has no high-resolution
  // ones).
  virtual HANDLE CreateTimer(bool highResolution);
  // Arms `timer` to expire `dueIn100ns` from now, then every `periodMs` (0: once). False when the
  // system refuses.
  virtual bool Arm(HANDLE timer, LONGLONG dueIn100ns, LONG periodMs);
  // Runs the system clock at 1 ms, so that plain timers keep short periods; false when it cannot.
  virtual bool RaiseSystemClock();
  // Returns the system clock to the rate it had before the matching raise.
  virtual void LowerSystemClock();

 private:
  // winmm.dll, loaded from the system folder at the first raise.
  HMODULE clockLibrary_ = nullptr;
};

}  // namespace pindrel
