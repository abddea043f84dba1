// A Timer control: a period in milliseconds, 0 meaning stopped, and the desktop timer behind it.
// Writing the period it already has changes nothing, so a running countdown is not restarted.
#pragma once

#include <cstdint>

#include "platform/platform_ops.h"

namespace pindrel {

class TimerControl {
 public:
  // A timer with the period of its row in the control table, not yet counting.
  explicit TimerControl(Control timer);

  // Starts counting when the window's controls are created, if the period is above 0.
  void StartOnCreation(PlatformOps& platform);

  // A negative period counts as 0; a new period restarts the countdown, 0 stops the timer.
  void WritePeriod(PlatformOps& platform, std::int32_t periodMs);

  std::int32_t Period() const { return periodMs_; }

 private:
  Control timer_;
  std::int32_t periodMs_;
  bool running_ = false;
};

}  // namespace pindrel
