// A preloaded library for the click-timing benchmark: it passes every XTestFakeButtonEvent on to
// libXtst and, for each button press, appends "send MONOTONIC_MS" to the file named by
// PINDREL_BENCH_SEND_LOG, so that the times the program sent its clicks can be set beside the
// times the recorder received them. The program itself knows nothing of it.
//
//   LD_PRELOAD=click_send_log.so PINDREL_BENCH_SEND_LOG=FILE PROGRAM
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using FakeButton = int (*)(Display*, unsigned, Bool, unsigned long);

void LogPress(double ms) {
  static const int fd = [] {
    const char* path = std::getenv("PINDREL_BENCH_SEND_LOG");
    return path == nullptr ? -1 : open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  }();
  if (fd < 0) {
    return;
  }
  char line[48];
  const int length = std::snprintf(line, sizeof line, "send %.3f\n", ms);
  [[maybe_unused]] const ssize_t written = write(fd, line, static_cast<std::size_t>(length));
}

}  // namespace

extern "C" int XTestFakeButtonEvent(Display* display, unsigned button, Bool press,
                                    unsigned long delay) {
  static const auto next = reinterpret_cast<FakeButton>(dlsym(RTLD_NEXT, "XTestFakeButtonEvent"));
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const int result = next(display, button, press, delay);
  if (press) {
    LogPress(static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6);
  }
  return result;
}
