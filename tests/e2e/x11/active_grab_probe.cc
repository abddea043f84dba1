// Tells whether another client holds the pointer or the keyboard: tries to grab each on the root
// window, which the server refuses with AlreadyGrabbed while another client's active grab lasts,
// and releases it again at once. Prints "pointer free|held keyboard free|held".
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("active_grab_probe: no display\n", stderr);
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  const int pointer = XGrabPointer(display, root, False, ButtonPressMask, GrabModeAsync,
                                   GrabModeAsync, None, None, CurrentTime);
  const int keyboard =
      XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  XUngrabPointer(display, CurrentTime);
  XUngrabKeyboard(display, CurrentTime);
  XCloseDisplay(display);
  std::printf("pointer %s keyboard %s\n", pointer == GrabSuccess ? "free" : "held",
              keyboard == GrabSuccess ? "free" : "held");
  return 0;
}
