// The message loop's sleep: waits until one of a set of descriptors is readable, as poll() does,
// through one epoll instance that keeps the set between waits. Only the changes of the set since
// the last wait reach the kernel, so a wait over an unchanged set is one system call that visits
// the descriptors that are ready and no other (poll() visits every descriptor at each call, and
// the program wakes ten times a second).
#pragma once

#include <poll.h>

#include <vector>

namespace pindrel::x11 {

class DescriptorWait {
 public:
  DescriptorWait();
  DescriptorWait(const DescriptorWait&) = delete;
  DescriptorWait& operator=(const DescriptorWait&) = delete;
  ~DescriptorWait();

  // Waits as poll() would for `entries` (each asking for POLLIN, POLLOUT or both) and sets their
  // revents; a descriptor of the last wait missing from `entries` no longer wakes it, and one that
  // asks for other events than before is watched for those. The number of ready entries, or -1
  // when the wait was interrupted.
  int Wait(std::vector<pollfd>& entries, int timeoutMs);
  // `fd` is about to be closed: its number may come back for another descriptor, which the next
  // wait must watch anew.
  void Forget(int fd);

 private:
  void Watch(const std::vector<pollfd>& entries);

  int epollFd_;
  std::vector<pollfd> watched_;  // each descriptor watched, with the events it is watched for
};

}  // namespace pindrel::x11
