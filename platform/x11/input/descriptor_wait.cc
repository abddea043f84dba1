#include "platform/x11/input/descriptor_wait.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace pindrel::x11 {

namespace {

std::vector<pollfd>::const_iterator Find(const std::vector<pollfd>& entries, int fd) {
  return std::find_if(entries.begin(), entries.end(),
                      [fd](const pollfd& entry) { return entry.fd == fd; });
}

// poll()'s POLLIN and POLLOUT are epoll's EPOLLIN and EPOLLOUT.
epoll_event EventFor(const pollfd& entry) {
  return {.events = static_cast<std::uint32_t>(static_cast<std::uint16_t>(entry.events)),
          .data = {.fd = entry.fd}};
}

}  // namespace

DescriptorWait::DescriptorWait() : epollFd_(epoll_create1(EPOLL_CLOEXEC)) {}

DescriptorWait::~DescriptorWait() {
  if (epollFd_ >= 0) {
    close(epollFd_);
  }
}

// Without an epoll instance (none could be made) every wait is a plain poll().
[[gnu::hot]] int DescriptorWait::Wait(std::vector<pollfd>& entries, int timeoutMs) {
  if (epollFd_ < 0) {
    return poll(entries.data(), entries.size(), timeoutMs);
  }
  Watch(entries);
  std::array<epoll_event, 8> ready{};
  const int count = epoll_wait(epollFd_, ready.data(), static_cast<int>(ready.size()), timeoutMs);
  for (pollfd& entry : entries) {
    entry.revents = 0;
  }
  for (int i = 0; i < count; ++i) {
    for (pollfd& entry : entries) {
      if (entry.fd == ready[static_cast<std::size_t>(i)].data.fd) {
        // epoll's EPOLLIN, EPOLLOUT, EPOLLERR and EPOLLHUP are poll()'s bits.
        entry.revents = static_cast<short>(ready[static_cast<std::size_t>(i)].events);
      }
    }
  }
  return count;
}

// At each wait of an idle program the set is the last one, so that case is checked first.
[[gnu::hot]] void DescriptorWait::Watch(const std::vector<pollfd>& entries) {
  const auto same = [](const pollfd& entry, const pollfd& watched) {
    return entry.fd == watched.fd && entry.events == watched.events;
  };
  if (std::equal(entries.begin(), entries.end(), watched_.begin(), watched_.end(), same)) {
    return;
  }
  for (const pollfd& watched : watched_) {
    if (Find(entries, watched.fd) == entries.end()) {
      epoll_ctl(epollFd_, EPOLL_CTL_DEL, watched.fd, nullptr);
    }
  }
  std::vector<pollfd> watched;
  for (const pollfd& entry : entries) {
    epoll_event event = EventFor(entry);
    const auto before = Find(watched_, entry.fd);
    const bool kept =
        before != watched_.end() && (before->events == entry.events ||
                                     epoll_ctl(epollFd_, EPOLL_CTL_MOD, entry.fd, &event) == 0);
    if (kept || epoll_ctl(epollFd_, EPOLL_CTL_ADD, entry.fd, &event) == 0) {
      watched.push_back({.fd = entry.fd, .events = entry.events, .revents = 0});
    }
  }
  watched_ = std::move(watched);
}

void DescriptorWait::Forget(int fd) {
  const auto watched = Find(watched_, fd);
  if (watched != watched_.end()) {
    epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
    watched_.erase(watched);
  }
}

}  // namespace pindrel::x11
