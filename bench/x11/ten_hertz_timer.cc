// The yardstick for the idle benchmark: the least a program can do to wake ten times a second,
// a periodic timerfd waited for with poll() and read. What it costs is the price of the wakeups
// alone on this machine, beside which the program's idle cost is set.
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

int main() {
  const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
  const itimerspec every100Ms = {{0, 100'000'000}, {0, 100'000'000}};
  if (fd < 0 || timerfd_settime(fd, 0, &every100Ms, nullptr) != 0) {
    std::perror("ten_hertz_timer");
    return 1;
  }
  for (;;) {
    pollfd entry = {fd, POLLIN, 0};
    poll(&entry, 1, -1);
    std::uint64_t expiries = 0;
    [[maybe_unused]] const ssize_t bytes = read(fd, &expiries, sizeof expiries);
  }
}
