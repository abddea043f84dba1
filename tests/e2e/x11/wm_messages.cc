// Talks to a window the way a window manager does, and watches what clients tell the manager:
//
//   wm_messages time           prints the X server's current time (milliseconds)
//   wm_messages ping WINDOW    sends WINDOW a _NET_WM_PING; prints "answered TIME" and succeeds
//                              when the answer comes back on the root window within 2 s
//   wm_messages watch          prints every client message sent to the root window, one flushed
//                              line each, "TYPE WINDOW DATA0 DATA1 DATA2 DATA3 DATA4" (TYPE is the
//                              message's atom name, or that of DATA0 for WM_PROTOCOLS), after a
//                              first line "watching"; runs until killed
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string NameOf(Display* display, Atom atom) {
  char* name = XGetAtomName(display, atom);
  std::string text = name != nullptr ? name : "?";
  XFree(name);
  return text;
}

// The server's time now: a zero-length append to a property of a window of our own comes back
// as a PropertyNotify stamped with it.
Time ServerTime(Display* display) {
  const Window window = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0,
                                      InputOnly, CopyFromParent, 0, nullptr);
  XSelectInput(display, window, PropertyChangeMask);
  const Atom property = XInternAtom(display, "_WM_MESSAGES_TIME", False);
  XChangeProperty(display, window, property, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent event;
  XWindowEvent(display, window, PropertyChangeMask, &event);
  XDestroyWindow(display, window);
  return event.xproperty.time;
}

bool WaitForEvent(Display* display, int timeoutMs) {
  if (XPending(display) > 0) {
    return true;
  }
  pollfd fd = {ConnectionNumber(display), POLLIN, 0};
  return poll(&fd, 1, timeoutMs) > 0 && XPending(display) > 0;
}

int Ping(Display* display, Window window) {
  const Window root = DefaultRootWindow(display);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  XSelectInput(display, root, SubstructureNotifyMask);
  const Time time = ServerTime(display);
  XEvent message = {};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = protocols;
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(ping);
  message.xclient.data.l[1] = static_cast<long>(time);
  message.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display, window, False, NoEventMask, &message);
  XFlush(display);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (WaitForEvent(display, 100) || std::chrono::steady_clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      const XClientMessageEvent& reply = event.xclient;
      if (event.type == ClientMessage && reply.window == root && reply.message_type == protocols &&
          reply.format == 32 && static_cast<Atom>(reply.data.l[0]) == ping &&
          static_cast<Time>(reply.data.l[1]) == time &&
          static_cast<Window>(reply.data.l[2]) == window) {
        std::printf("answered %lu\n", time);
        return 0;
      }
    }
  }
  std::printf("no answer to the ping of %lu\n", time);
  return 1;
}

int Watch(Display* display) {
  const Window root = DefaultRootWindow(display);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  std::printf("watching\n");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != ClientMessage || event.xclient.format != 32) {
      continue;
    }
    const XClientMessageEvent& message = event.xclient;
    const Atom type = message.message_type == protocols ? static_cast<Atom>(message.data.l[0])
                                                        : message.message_type;
    std::printf("%s 0x%lx %ld %ld %ld %ld %ld\n", NameOf(display, type).c_str(), message.window,
                message.data.l[0], message.data.l[1], message.data.l[2], message.data.l[3],
                message.data.l[4]);
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "wm_messages: cannot open the display\n");
    return 2;
  }
  if (argc == 2 && std::strcmp(argv[1], "time") == 0) {
    std::printf("%lu\n", ServerTime(display));
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "ping") == 0) {
    return Ping(display, std::strtoul(argv[2], nullptr, 0));
  }
  if (argc == 2 && std::strcmp(argv[1], "watch") == 0) {
    return Watch(display);
  }
  std::fprintf(stderr, "usage: wm_messages time | ping WINDOW | watch\n");
  return 2;
}
