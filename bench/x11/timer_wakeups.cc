// The yardstick for the click-timing benchmark: a bare periodic timerfd on an absolute schedule,
// run beside the program while it clicks, printing the CLOCK_MONOTONIC time (ms) of each of its
// COUNT wake-ups. Their jitter is what the scheduler allows any program on this machine at that
// moment, beside which the program's send times are read.
//
//   timer_wakeups PERIOD_MS COUNT
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PERIOD_MS COUNT\n", argv[0]);
    return 2;
  }
  const long periodMs = std::atol(argv[1]);
  const long count = std::atol(argv[2]);
  const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  const timespec period = {periodMs / 1000, (periodMs % 1000) * 1'000'000};
  timespec first = {start.tv_sec + period.tv_sec, start.tv_nsec + period.tv_nsec};
  if (first.tv_nsec >= 1'000'000'000) {
    first.tv_sec += 1;
    first.tv_nsec -= 1'000'000'000;
  }
  const itimerspec schedule = {period, first};
  if (fd < 0 || timerfd_settime(fd, TFD_TIMER_ABSTIME, &schedule, nullptr) != 0) {
    std::perror("timer_wakeups");
    return 1;
  }
  std::vector<double> wakeups;
  wakeups.reserve(static_cast<std::size_t>(count));
  while (static_cast<long>(wakeups.size()) < count) {
    pollfd entry = {fd, POLLIN, 0};
    poll(&entry, 1, -1);
    wakeups.push_back(NowMs());
    std::uint64_t expiries = 0;
    [[maybe_unused]] const ssize_t bytes = read(fd, &expiries, sizeof expiries);
  }
  for (double ms : wakeups) {
    std::printf("%.3f\n", ms);
  }
  return 0;
}
