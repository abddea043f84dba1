// The yardstick for the start-up benchmark: the least an Xlib program does to show a window the
// size of Pindrel's, filled with the same blue, and keep it on the screen until it is ended.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "minimal_window: cannot open the display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const unsigned long blue = 0x407ff7;
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 766, 433, 387,
                                            214, 0, blue, BlackPixel(display, screen));
  XSelectInput(display, window, ExposureMask);
  const GC gc = XCreateGC(display, window, 0, nullptr);
  XSetForeground(display, gc, blue);
  XMapWindow(display, window);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == Expose) {
      XFillRectangle(display, window, gc, 0, 0, 387, 214);
      XFlush(display);
    }
  }
}
