// Prints the place of every control of one Pindrel window, one line each: "NAME X Y WIDTH HEIGHT",
// the control's window (found by its _PINDREL_CONTROL property, UTF-8) relative to the main window.
//
//   control_places WINDOW_ID
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string ControlName(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(display, window, property, 0, 256, False, AnyPropertyType, &type, &format,
                         &count, &remaining, &data) == Success &&
      data != nullptr) {
    if (format == 8) {
      name.assign(reinterpret_cast<const char*>(data), count);
    }
    XFree(data);
  }
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "control_places: cannot open the display\n");
    return 1;
  }
  const Window top = std::strtoul(argv[1], nullptr, 0);
  const Atom property = XInternAtom(display, "_PINDREL_CONTROL", False);
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, top, &root, &parent, &children, &count) != 0) {
    for (unsigned i = 0; i < count; ++i) {
      const std::string name = ControlName(display, children[i], property);
      Window geometryRoot = None;
      int x = 0;
      int y = 0;
      unsigned width = 0;
      unsigned height = 0;
      unsigned border = 0;
      unsigned depth = 0;
      if (!name.empty() && XGetGeometry(display, children[i], &geometryRoot, &x, &y, &width,
                                        &height, &border, &depth)) {
        std::printf("%s %d %d %u %u\n", name.c_str(), x, y, width, height);
      }
    }
    if (children != nullptr) {
      XFree(children);
    }
  }
  XCloseDisplay(display);
  return 0;
}
