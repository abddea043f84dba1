// The Timer controls' clocks: one periodic timerfd per running timer, polled by the message loop
// with the X connection. An expiry is posted as one timer message; while that message waits in
// the queue, further expiries of the same timer are dropped, so at most one waits per timer.
#pragma once

#include <poll.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/control.h"

namespace pindrel::x11 {

// A timerfd that expires every `periodMs` from its start on; closed by the destructor.
class PeriodicTimer {
 public:
  explicit PeriodicTimer(std::int32_t periodMs);
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;
  ~PeriodicTimer();

  int Descriptor() const { return fd_; }
  // Reads away the expiries counted so far: one read takes them all.
  void Drain() const;

 private:
  int fd_;
};

// A timer's expiry waiting in the queue: the timer and the start it belongs to.
struct TimerExpiry {
  Control timer;
  std::uint32_t start;
};

class TimerTable {
 public:
  void Start(Control timer, std::int32_t periodMs);
  void Stop(Control timer);
  void StopAll();
  bool AnyRunning() const;

  // One entry per running timer, appended to `fds`.
  void AddPollEntries(std::vector<pollfd>& fds) const;
  // The running timers whose descriptor `fds` reports readable and which have no expiry waiting
  // yet; each is now marked as waiting.
  std::vector<TimerExpiry> TakeExpiries(const std::vector<pollfd>& fds);
  // The waiting expiry reached the program: true when its timer still runs from the same start.
  bool Deliver(TimerExpiry expiry);

 private:
  struct Slot {
    std::unique_ptr<PeriodicTimer> timer;
    std::uint32_t start = 0;
    bool waiting = false;
  };

  std::array<Slot, kControlCount> slots_;
  std::uint32_t starts_ = 0;
};

}  // namespace pindrel::x11
