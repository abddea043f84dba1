#include "platform/x11/periodic_timers.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/x11/timer_schedule.h"

namespace pindrel::x11 {

PeriodicTimer::PeriodicTimer(std::int32_t periodMs)
    : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const itimerspec schedule = PeriodicScheduleFrom(now, periodMs);
  timerfd_settime(fd_, TFD_TIMER_ABSTIME, &schedule, nullptr);
}

PeriodicTimer::~PeriodicTimer() {
  close(fd_);
}

void PeriodicTimer::Drain() const {
  std::uint64_t expiries = 0;
  [[maybe_unused]] const ssize_t bytes = read(fd_, &expiries, sizeof expiries);
}

void TimerTable::Start(Control timer, std::int32_t periodMs) {
  Slot& slot = slots_[static_cast<std::size_t>(timer)];
  slot.timer = std::make_unique<PeriodicTimer>(periodMs);
  slot.start = ++starts_;
  slot.waiting = false;
}

void TimerTable::Stop(Control timer) {
  Slot& slot = slots_[static_cast<std::size_t>(timer)];
  slot.timer.reset();
  slot.waiting = false;
}

void TimerTable::StopAll() {
  for (Slot& slot : slots_) {
    slot.timer.reset();
    slot.waiting = false;
  }
}

bool TimerTable::AnyRunning() const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [](const Slot& slot) { return slot.timer != nullptr; });
}

void TimerTable::AddPollEntries(std::vector<pollfd>& fds) const {
  for (const Slot& slot : slots_) {
    if (slot.timer) {
      fds.push_back({.fd = slot.timer->Descriptor(), .events = POLLIN, .revents = 0});
    }
  }
}

std::vector<TimerExpiry> TimerTable::TakeExpiries(const std::vector<pollfd>& fds) {
  std::vector<TimerExpiry> expiries;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (!slot.timer) {
      continue;
    }
    const int fd = slot.timer->Descriptor();
    const bool readable = std::any_of(fds.begin(), fds.end(), [fd](const pollfd& entry) {
      return entry.fd == fd && (entry.revents & POLLIN);
    });
    if (!readable) {
      continue;
    }
    slot.timer->Drain();
    if (!slot.waiting) {
      slot.waiting = true;
      expiries.push_back({static_cast<Control>(i), slot.start});
    }
  }
  return expiries;
}

bool TimerTable::Deliver(TimerExpiry expiry) {
  Slot& slot = slots_[static_cast<std::size_t>(expiry.timer)];
  if (!slot.timer || slot.start != expiry.start) {
    return false;
  }
  slot.waiting = false;
  return true;
}

}  // namespace pindrel::x11
