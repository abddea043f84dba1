// The Timer controls' clocks: one periodic timerfd per running timer, polled by the message loop
// with the X connection. An expiry is posted as one timer message; while that message waits in
// the queue, further expiries of the same timer are dropped, so at most one waits per timer.
//
// One timer leads: the others give way to it. An expiry of another timer that comes while the
// lead is due within kGiveWayNs is held back and posted right after the lead's own expiry, so
// that the work of another timer's tick never stands between the lead and its due time.
#pragma once

#include <poll.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/control.h"

namespace pindrel::x11 {

inline constexpr std::int64_t kGiveWayNs = 3'000'000;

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
  // The timer's first expiry at or after `nowNs` on the monotonic clock.
  std::int64_t NextExpiryAt(std::int64_t nowNs) const;

 private:
  int fd_;
  itimerspec schedule_;
};

// A timer's expiry waiting in the queue: the timer and the start it belongs to.
struct TimerExpiry {
  Control timer;
  std::uint32_t start;
};

class TimerTable {
 public:
  explicit TimerTable(Control lead) : lead_(lead) {}

  void Start(Control timer, std::int32_t periodMs);
  void Stop(Control timer);
  void StopAll();
  bool AnyRunning() const;
  // The running timer's descriptor; -1 when it does not run.
  int DescriptorOf(Control timer) const;

  // One entry per running timer, appended to `fds`.
  void AddPollEntries(std::vector<pollfd>& fds) const;
  // The expiries to post now, the lead's first: those of the running timers whose descriptor
  // `fds` reports readable and which have no expiry waiting yet, and those held back before,
  // except the ones that give way to the lead at `nowNs` (monotonic). Each posted one is now
  // marked as waiting. They replace the content of `expiries`.
  void TakeExpiries(const std::vector<pollfd>& fds, std::int64_t nowNs,
                    std::vector<TimerExpiry>& expiries);
  // How long poll() may sleep at `nowNs`: until the lead's next expiry while an expiry is held
  // back for it (not at all when the lead has stopped meanwhile), else without end (-1).
  int PollTimeoutMs(std::int64_t nowNs) const;
  // The waiting expiry reached the program: true when its timer still runs from the same start.
  bool Deliver(TimerExpiry expiry);

 private:
  struct Slot {
    std::unique_ptr<PeriodicTimer> timer;
    std::uint32_t start = 0;
    bool held = false;
    bool waiting = false;
  };

  Slot& SlotOf(Control timer) { return slots_[static_cast<std::size_t>(timer)]; }
  const Slot& SlotOf(Control timer) const { return slots_[static_cast<std::size_t>(timer)]; }
  bool GivesWayAt(std::size_t index, std::int64_t nowNs, bool leadExpired) const;

  Control lead_;
  std::array<Slot, kControlCount> slots_;
  // A bit per running timer, at its control's index: a turn of the loop visits the one or two
  // running timers and not every control's slot.
  std::uint32_t running_ = 0;
  std::uint32_t starts_ = 0;
};

}  // namespace pindrel::x11
