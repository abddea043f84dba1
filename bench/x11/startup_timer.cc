// Times a program's start-up as the user sees it: from starting the program to its first
// top-level window being mapped and showing COLOUR at the window point X Y. Prints
// "MAPPED_MS DRAWN_MS", then ends the program.
//
//   startup_timer COLOUR X Y PROGRAM [ARGUMENTS...]     (COLOUR as 0xRRGGBB)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Window WaitForTopLevelMap(Display* display, Window root) {
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root) {
      return event.xmap.window;
    }
  }
}

unsigned long PixelAt(Display* display, Window window, int x, int y) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) {
    return ~0UL;
  }
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
  XDestroyImage(image);
  return pixel;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s COLOUR X Y PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const unsigned long colour = std::strtoul(argv[1], nullptr, 0);
  const int x = std::atoi(argv[2]);
  const int y = std::atoi(argv[3]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_timer: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[4], argv + 4);
    std::perror(argv[4]);
    _exit(127);
  }
  const Window window = WaitForTopLevelMap(display, root);
  const double mappedMs = MsSince(start);
  while (PixelAt(display, window, x, y) != colour) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const double drawnMs = MsSince(start);
  std::printf("%.2f %.2f\n", mappedMs, drawnMs);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  return 0;
}
