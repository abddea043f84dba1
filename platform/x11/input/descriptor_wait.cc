#include "platform/x11/input/descriptor_wait.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace pindrel::x11 {

namespace {

bool Holds(const std::vector<pollfd>& entries, int fd) {
  return std::any_of(entries.begin(), entries.end(),
                     [fd](const pollfd& entry) { return entry.fd == fd; });
}

}  // namespace

DescriptorWait::DescriptorWait() : epollFd_(epoll_create1(EPOLL_CLOEXEC)) {}

DescriptorWait::~DescriptorWait() {
  if (epollFd_ >= 0) {
    close(epollFd_);
  }
}

// Without an epoll instance (none could be made) every wait is a plain poll().
int DescriptorWait::Wait(std::vector<pollfd>& entries, int timeoutMs) {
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
        // epoll's EPOLLIN, EPOLLERR and EPOLLHUP are poll()'s bits.
        entry.revents = static_cast<short>(ready[static_cast<std::size_t>(i)].events);
      }
    }
  }
  return count;
}

// At each wait of an idle program the set is the last one, so that case is checked first.
void DescriptorWait::Watch(const std::vector<pollfd>& entries) {
  const auto sameFd = [](const pollfd& entry, int fd) { return entry.fd == fd; };
  if (std::equal(entries.begin(), entries.end(), watched_.begin(), watched_.end(), sameFd)) {
    return;
  }
  for (const int fd : watched_) {
    if (!Holds(entries, fd)) {
      epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
    }
  }
  std::vector<int> watched;
  for (const pollfd& entry : entries) {
    epoll_event event = {.events = EPOLLIN, .data = {.fd = entry.fd}};
    if (std::find(watched_.begin(), watched_.end(), entry.fd) != watched_.end() ||
        epoll_ctl(epollFd_, EPOLL_CTL_ADD, entry.fd, &event) == 0) {
      watched.push_back(entry.fd);
    }
  }
  watched_ = std::move(watched);
}

void DescriptorWait::Forget(int fd) {
  const auto watched = std::find(watched_.begin(), watched_.end(), fd);
  if (watched != watched_.end()) {
    epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
    watched_.erase(watched);
  }
}

}  // namespace pindrel::x11
