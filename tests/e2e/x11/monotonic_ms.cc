// Prints the CLOCK_MONOTONIC time in milliseconds, the clock of click_recorder's log, so that a
// test script can time the clicks from the moment it pressed a key.
#include <cstdio>
#include <ctime>

int main() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("%.3f\n",
              static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6);
  return 0;
}
