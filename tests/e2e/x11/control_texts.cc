// Prints the name and current text of every control of one Pindrel window, one line each:
// "NAME<TAB>TEXT", read from the properties _PINDREL_CONTROL and _NET_WM_NAME (both UTF-8) of the
// window itself and of all windows beneath it, in the order of the window tree.
//
//   control_texts WINDOW_ID
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The whole property, read in parts of 256 KiB (a box may hold megabytes).
std::optional<std::string> ReadProperty(Display* display, Window window, Atom property) {
  std::string text;
  long offset = 0;
  while (true) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, offset, 1 << 16, False, AnyPropertyType,
                           &type, &format, &count, &remaining, &data) != Success ||
        type == None) {
      return std::nullopt;
    }
    text.append(reinterpret_cast<const char*>(data), format == 8 ? count : 0);
    XFree(data);
    if (remaining == 0 || format != 8) {
      return text;
    }
    offset += static_cast<long>(count / 4);
  }
}

void PrintControls(Display* display, Window window, Atom controlName, Atom textName) {
  if (const std::optional<std::string> name = ReadProperty(display, window, controlName)) {
    const std::string text = ReadProperty(display, window, textName).value_or("");
    std::printf("%s\t", name->c_str());
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::printf("\n");
  }
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
    return;
  }
  for (unsigned i = 0; i < count; ++i) {
    PrintControls(display, children[i], controlName, textName);
  }
  if (children != nullptr) {
    XFree(children);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "control_texts: cannot open the display\n");
    return 1;
  }
  const Window top = std::strtoul(argv[1], nullptr, 0);
  PrintControls(display, top, XInternAtom(display, "_PINDREL_CONTROL", False),
                XInternAtom(display, "_NET_WM_NAME", False));
  XCloseDisplay(display);
  return 0;
}
