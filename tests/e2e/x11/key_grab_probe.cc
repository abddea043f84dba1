// Tells whether another client holds a grab on a key: tries to grab it on the root window under
// every modifier combination, which the server refuses with BadAccess when any grab of that key
// by another client exists, and releases it again at once. Prints "free" or "held". With --hold,
// keeps the grab it got (printing "holding") until it is killed, for a test that needs a key
// another client holds.
//
//   key_grab_probe [--hold] KEYSYM_NAME    (F7, Escape, ...: the key at its present keycode)
//   key_grab_probe [--hold] KEYCODE        (a number: that keycode, whatever it is mapped to now)
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

bool refused = false;

int OnError(Display* /*display*/, XErrorEvent* error) {
  refused = refused || error->error_code == BadAccess;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool hold = argc == 3 && std::string_view(argv[1]) == "--hold";
  Display* display = argc == 2 || hold ? XOpenDisplay(nullptr) : nullptr;
  if (display == nullptr) {
    std::fputs("usage: key_grab_probe [--hold] KEYSYM_NAME|KEYCODE (with DISPLAY set)\n", stderr);
    return 2;
  }
  const char* key = argv[argc - 1];
  char* end = nullptr;
  const long number = std::strtol(key, &end, 10);
  const KeyCode keycode =
      *end == '\0' ? static_cast<KeyCode>(number) : XKeysymToKeycode(display, XStringToKeysym(key));
  if (keycode == 0) {
    std::fprintf(stderr, "key_grab_probe: no keycode for %s\n", key);
    return 2;
  }
  XSetErrorHandler(OnError);
  const Window root = DefaultRootWindow(display);
  XGrabKey(display, keycode, AnyModifier, root, False, GrabModeAsync, GrabModeAsync);
  XSync(display, False);
  if (hold && !refused) {
    std::puts("holding");
    std::fflush(stdout);
    for (;;) {
      XEvent event;
      XNextEvent(display, &event);
    }
  }
  XUngrabKey(display, keycode, AnyModifier, root);
  XSync(display, False);
  std::puts(refused ? "held" : "free");
  XCloseDisplay(display);
  return 0;
}
