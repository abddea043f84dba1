// A plain X window that writes every mouse button press and release it receives to a log file,
// one flushed line each: "press|release BUTTON ROOT_X ROOT_Y MONOTONIC_MS". It prints
// "mapped WINDOW_ID" on standard output once the window is on the screen, so that a test script
// can wait for it before pointing anything at it.
//
//   click_recorder X Y WIDTH HEIGHT LOG_FILE
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

Window CreateRecorderWindow(Display* display, int x, int y, unsigned width, unsigned height) {
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), x, y, width, height, 0,
                          BlackPixel(display, screen), WhitePixel(display, screen));
  XSelectInput(display, window, ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
  XStoreName(display, window, "click_recorder");
  XClassHint classHint{const_cast<char*>("click_recorder"), const_cast<char*>("ClickRecorder")};
  XSetClassHint(display, window, &classHint);
  // Without a window manager the requested place is kept; with one, ask it to keep it too.
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = static_cast<int>(width);
  hints.height = static_cast<int>(height);
  XSetWMNormalHints(display, window, &hints);
  XMapWindow(display, window);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT LOG_FILE\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "click_recorder: cannot open the display\n");
    return 1;
  }
  std::FILE* log = std::fopen(argv[5], "w");
  if (log == nullptr) {
    std::perror(argv[5]);
    return 1;
  }
  const Window window = CreateRecorderWindow(display, std::atoi(argv[1]), std::atoi(argv[2]),
                                             static_cast<unsigned>(std::atoi(argv[3])),
                                             static_cast<unsigned>(std::atoi(argv[4])));
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    const double now = MonotonicMs();
    if (event.type == MapNotify) {
      std::printf("mapped 0x%lx\n", window);
      std::fflush(stdout);
    } else if (event.type == ButtonPress || event.type == ButtonRelease) {
      std::fprintf(log, "%s %u %d %d %.3f\n", event.type == ButtonPress ? "press" : "release",
                   event.xbutton.button, event.xbutton.x_root, event.xbutton.y_root, now);
      std::fflush(log);
    }
  }
}
