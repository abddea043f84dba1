#include "platform/x11/input/periodic_timers.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/x11/input/timer_schedule.h"

namespace pindrel::x11 {

namespace {

bool IsReadable(const std::vector<pollfd>& fds, int fd) {
  return std::any_of(fds.begin(), fds.end(), [fd](const pollfd& entry) {
    return entry.fd == fd && (entry.revents & POLLIN);
  });
}

}  // namespace

PeriodicTimer::PeriodicTimer(std::int32_t periodMs)
    : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  schedule_ = PeriodicScheduleFrom(now, periodMs);
  timerfd_settime(fd_, TFD_TIMER_ABSTIME, &schedule_, nullptr);
}

PeriodicTimer::~PeriodicTimer() {
  close(fd_);
}

[[gnu::hot]] void PeriodicTimer::Drain() const {
  std::uint64_t expiries = 0;
  [[maybe_unused]] const ssize_t bytes = read(fd_, &expiries, sizeof expiries);
}

[[gnu::hot]] std::int64_t PeriodicTimer::NextExpiryAt(std::int64_t nowNs) const {
  return x11::NextExpiryAt(schedule_, nowNs);
}

void TimerTable::Start(Control timer, std::int32_t periodMs) {
  Slot& slot = SlotOf(timer);
  slot.timer = std::make_unique<PeriodicTimer>(periodMs);
  slot.start = ++starts_;
  slot.held = false;
  slot.waiting = false;
}

void TimerTable::Stop(Control timer) {
  Slot& slot = SlotOf(timer);
  slot.timer.reset();
  slot.held = false;
  slot.waiting = false;
}

void TimerTable::StopAll() {
  for (Slot& slot : slots_) {
    slot.timer.reset();
    slot.held = false;
    slot.waiting = false;
  }
}

[[gnu::hot]] bool TimerTable::AnyRunning() const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [](const Slot& slot) { return slot.timer != nullptr; });
}

int TimerTable::DescriptorOf(Control timer) const {
  const Slot& slot = SlotOf(timer);
  return slot.timer ? slot.timer->Descriptor() : -1;
}

[[gnu::hot]] void TimerTable::AddPollEntries(std::vector<pollfd>& fds) const {
  for (const Slot& slot : slots_) {
    if (slot.timer) {
      fds.push_back({.fd = slot.timer->Descriptor(), .events = POLLIN, .revents = 0});
    }
  }
}

[[gnu::hot]] void TimerTable::TakeExpiries(const std::vector<pollfd>& fds, std::int64_t nowNs,
                                           std::vector<TimerExpiry>& expiries) {
  for (Slot& slot : slots_) {
    if (slot.timer && IsReadable(fds, slot.timer->Descriptor())) {
      slot.timer->Drain();
      slot.held = slot.held || !slot.waiting;
    }
  }
  const std::size_t lead = static_cast<std::size_t>(lead_);
  const bool leadExpired = slots_[lead].held;
  expiries.clear();
  for (std::size_t offset = 0; offset < slots_.size(); ++offset) {
    const std::size_t i = (lead + offset) % slots_.size();
    Slot& slot = slots_[i];
    if (slot.held && !GivesWayAt(i, nowNs, leadExpired)) {
      slot.held = false;
      slot.waiting = true;
      expiries.push_back({static_cast<Control>(i), slot.start});
    }
  }
}

// Another timer gives way while the lead runs, has not just expired itself and is due within
// kGiveWayNs.
[[gnu::hot]] bool TimerTable::GivesWayAt(std::size_t index, std::int64_t nowNs,
                                         bool leadExpired) const {
  const Slot& lead = slots_[static_cast<std::size_t>(lead_)];
  return index != static_cast<std::size_t>(lead_) && lead.timer && !leadExpired &&
         lead.timer->NextExpiryAt(nowNs) - nowNs <= kGiveWayNs;
}

[[gnu::hot]] int TimerTable::PollTimeoutMs(std::int64_t nowNs) const {
  const Slot& lead = slots_[static_cast<std::size_t>(lead_)];
  const bool anyHeld =
      std::any_of(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.held; });
  if (!anyHeld) {
    return -1;
  }
  if (!lead.timer) {
    return 0;
  }
  constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;
  const std::int64_t untilLead = lead.timer->NextExpiryAt(nowNs) - nowNs;
  return static_cast<int>(untilLead / kNanosecondsPerMillisecond + 1);
}

[[gnu::hot]] bool TimerTable::Deliver(TimerExpiry expiry) {
  Slot& slot = SlotOf(expiry.timer);
  if (!slot.timer || slot.start != expiry.start) {
    return false;
  }
  slot.waiting = false;
  return true;
}

}  // namespace pindrel::x11
