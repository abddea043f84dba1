#include "platform/x11/input/periodic_timers.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/x11/input/timer_schedule.h"

namespace pindrel::x11 {

namespace {

static_assert(kControlCount <= 32, "a running timer is one bit of a 32-bit mask");

constexpr std::uint32_t BitOf(std::size_t index) {
  return std::uint32_t{1} << index;
}

// Calls `visit` with the index of each bit set in `mask`, lowest first.
template <typename Visit>
void ForEachBit(std::uint32_t mask, Visit visit) {
  for (; mask != 0; mask &= mask - 1) {
    visit(static_cast<std::size_t>(std::countr_zero(mask)));
  }
}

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
  running_ |= BitOf(static_cast<std::size_t>(timer));
}

void TimerTable::Stop(Control timer) {
  Slot& slot = SlotOf(timer);
  slot.timer.reset();
  slot.held = false;
  slot.waiting = false;
  running_ &= ~BitOf(static_cast<std::size_t>(timer));
}

void TimerTable::StopAll() {
  for (Slot& slot : slots_) {
    slot.timer.reset();
    slot.held = false;
    slot.waiting = false;
  }
  running_ = 0;
}

[[gnu::hot]] bool TimerTable::AnyRunning() const {
  return running_ != 0;
}

int TimerTable::DescriptorOf(Control timer) const {
  const Slot& slot = SlotOf(timer);
  return slot.timer ? slot.timer->Descriptor() : -1;
}

[[gnu::hot]] void TimerTable::AddPollEntries(std::vector<pollfd>& fds) const {
  ForEachBit(running_, [&](std::size_t index) {
    fds.push_back({.fd = slots_[index].timer->Descriptor(), .events = POLLIN, .revents = 0});
  });
}

[[gnu::hot]] void TimerTable::TakeExpiries(const std::vector<pollfd>& fds, std::int64_t nowNs,
                                           std::vector<TimerExpiry>& expiries) {
  std::uint32_t held = 0;
  ForEachBit(running_, [&](std::size_t index) {
    Slot& slot = slots_[index];
    if (IsReadable(fds, slot.timer->Descriptor())) {
      slot.timer->Drain();
      slot.held = slot.held || !slot.waiting;
    }
    if (slot.held) {
      held |= BitOf(index);
    }
  });
  const std::size_t lead = static_cast<std::size_t>(lead_);
  const bool leadExpired = slots_[lead].held;
  expiries.clear();
  // The lead's first, then the others in the order of their controls from the lead on, round.
  const std::uint32_t fromLead = held & ~(BitOf(lead) - 1);
  for (const std::uint32_t part : {fromLead, held & ~fromLead}) {
    ForEachBit(part, [&](std::size_t index) {
      Slot& slot = slots_[index];
      if (!GivesWayAt(index, nowNs, leadExpired)) {
        slot.held = false;
        slot.waiting = true;
        expiries.push_back({static_cast<Control>(index), slot.start});
      }
    });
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
  bool anyHeld = false;
  ForEachBit(running_, [&](std::size_t index) { anyHeld = anyHeld || slots_[index].held; });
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
