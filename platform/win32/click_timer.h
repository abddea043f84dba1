// The click timer: a waitable timer of the desktop that the message loop waits for beside the
// messages, so that short click periods are kept as typed where SetTimer would raise anything
// under 10 ms and round it to the clock tick. It is high-resolution where the system offers such
// timers; elsewhere a plain waitable timer runs with the system clock at 1 ms while a period
// shorter than the default tick runs, and at its default otherwise.
//
// Rules: the first expiry comes one period after the start, then one every period; at most one
// expiry waits to be taken (the timer resets itself when taken); a new start replaces the period
// and starts counting anew; a stop drops a waiting expiry.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/win32/unique_handles.h"

namespace pindrel {

class ClickTimer {
 public:
  // High asks for a high-resolution timer and takes a plain one where there is none; Plain
  // takes a plain one, the way a system without high-resolution timers runs.
  enum class Resolution : std::uint8_t { High, Plain };

  explicit ClickTimer(Resolution wanted = Resolution::High);
  ClickTimer(const ClickTimer&) = delete;
  ClickTimer& operator=(const ClickTimer&) = delete;
  ~ClickTimer();

  // Starts the timer, or restarts it with a new period. A period under 1 ms runs at 10 ms, as
  // SetTimer runs it. False when the desktop gave no timer or refused to set it: the caller
  // then ticks some other way.
  bool Start(std::int32_t periodMs);
  void Stop();

  bool Running() const { return running_; }
  bool HighResolution() const { return highResolution_; }
  // What to wait for while running (signalled on expiry, reset by a satisfied wait); none while
  // stopped.
  HANDLE WaitHandle() const { return running_ ? timer_.Get() : nullptr; }
  // True when an expiry waits, which is then taken; false while stopped. For loops that cannot
  // wait for the handle, such as the desktop's own while a window is dragged.
  bool TakeExpiry();

 private:
  void UseFineSystemClock(bool fine);

  UniqueKernelHandle timer_;
  bool highResolution_ = false;
  bool running_ = false;
  bool fineSystemClock_ = false;
};

}  // namespace pindrel
