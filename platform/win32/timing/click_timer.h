// The click timer: a waitable timer of the desktop, high-resolution where the system offers one,
// so that short click periods are kept as typed where SetTimer would raise anything under 10 ms
// and round it to the clock tick. Where the system has no high-resolution timer, or refuses to set
// one, a plain waitable timer runs, with the system clock at 1 ms while a period shorter than the
// clock's default tick runs.
//
// The timer is armed once at a time, for the next expiry of its schedule (see tick_schedule.h);
// on expiry, the system's wait thread posts a message to the window, which every message loop of
// the window's thread dispatches: the program's own, and the desktop's while a menu, a message
// box or a window drag runs. Taking that message arms the next expiry, so at most one waits.
//
// Rules: the first expiry comes one period after the start, then one every period; a new start
// replaces the period and starts counting anew; a stop drops a waiting expiry.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/win32/system/unique_handles.h"
#include "platform/win32/timing/timer_services.h"

namespace pindrel {

class ClickTimer {
 public:
  // Expiries come as `expiryMessage`, posted to the window given at the start.
  ClickTimer(TimerServices& services, UINT expiryMessage)
      : services_(services), expiryMessage_(expiryMessage) {}
  ClickTimer(const ClickTimer&) = delete;
  ClickTimer& operator=(const ClickTimer&) = delete;
  ~ClickTimer();

  // Starts the timer for `window`, or restarts it with a new period. A period under 1 ms runs at
  // 10 ms, as SetTimer runs it. False when the desktop gave no timer or refused to set it: the
  // caller then ticks some other way.
  bool Start(HWND window, std::int32_t periodMs);
  void Stop();

  // The window has taken the expiry message: true when it is a tick of the running timer, whose
  // next expiry is then armed. Should that arming fail, the timer stops.
  bool TakeExpiry();

  bool Running() const { return running_; }
  std::int32_t PeriodMs() const { return periodMs_; }
  bool HighResolution() const { return highResolution_; }

 private:
  // Where the system's wait thread posts each expiry; set before the wait starts and left alone
  // until it has ended.
  struct Target {
    HWND window;
    UINT message;
  };

  // Runs on the system's wait thread.
  static void CALLBACK PostExpiry(void* target, BOOLEAN timedOut);

  bool HaveTimer();
  bool ArmFirstExpiry();
  bool ArmAt(std::int64_t expiry);
  void UseFineSystemClock(bool fine);

  TimerServices& services_;
  UINT expiryMessage_;
  Target target_ = {nullptr, 0};
  UniqueKernelHandle timer_;
  bool highResolution_ = false;
  bool highResolutionRefused_ = false;
  HANDLE wait_ = nullptr;
  bool running_ = false;
  bool fineSystemClock_ = false;
  std::int32_t periodMs_ = 0;
  // On the performance counter's clock, in units of 100 ns.
  std::int64_t nextExpiry_ = 0;
};

}  // namespace pindrel
