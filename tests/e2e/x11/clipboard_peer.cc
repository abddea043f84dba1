// Another program on the X CLIPBOARD, for the big-paste tests. As an owner it serves the bytes of
// FILE as UTF8_STRING, either in one transfer (a property built by writes of at most PIECE bytes
// each, so it may exceed what one request carries) or through INCR in pieces of PIECE bytes,
// optionally falling silent after STALL_AFTER pieces. It prints "owned" once it owns the
// clipboard, "served N" each time a transfer of N bytes is complete, and ends when another
// program takes the clipboard. As a vanishing requestor it asks for the clipboard's text and,
// when the owner answers with INCR, asks for the first piece and destroys its window at once.
// Asked for the owner, it prints the window that owns the clipboard (0x0 for none).
//
//   clipboard_peer serve FILE whole|incr PIECE [STALL_AFTER]
//   clipboard_peer vanish
//   clipboard_peer owner
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

struct Transfer {
  Window requestor = None;
  Atom property = None;
  std::size_t sent = 0;
  std::size_t pieces = 0;
  bool active = false;
};

struct Owner {
  Display* display;
  Window window;
  Atom clipboard;
  Atom utf8;
  Atom targets;
  Atom incr;
  std::string text;
  bool incremental;
  std::size_t piece;
  long stallAfter;
  Transfer transfer;
};

void Write(Owner& owner, Window window, Atom property, Atom type, std::size_t from,
           std::size_t length, int mode) {
  XChangeProperty(owner.display, window, property, type, 8, mode,
                  reinterpret_cast<const unsigned char*>(owner.text.data() + from),
                  static_cast<int>(length));
}

bool Answer(Owner& owner, const XSelectionRequestEvent& request) {
  const Atom property = request.property != None ? request.property : request.target;
  if (request.target == owner.targets) {
    const Atom targets[] = {owner.targets, owner.utf8};
    XChangeProperty(owner.display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(targets), 2);
    return true;
  }
  if (request.target != owner.utf8) {
    return false;
  }
  if (owner.incremental) {
    XSelectInput(owner.display, request.requestor, PropertyChangeMask);
    const long size = static_cast<long>(owner.text.size());
    XChangeProperty(owner.display, request.requestor, property, owner.incr, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&size), 1);
    owner.transfer = {request.requestor, property, 0, 0, true};
    return true;
  }
  std::size_t from = 0;
  do {
    const std::size_t length = std::min(owner.piece, owner.text.size() - from);
    Write(owner, request.requestor, property, owner.utf8, from, length,
          from == 0 ? PropModeReplace : PropModeAppend);
    from += length;
  } while (from < owner.text.size());
  std::printf("served %zu\n", owner.text.size());
  return true;
}

void OnRequest(Owner& owner, const XSelectionRequestEvent& request) {
  XEvent answer = {};
  answer.xselection.type = SelectionNotify;
  answer.xselection.requestor = request.requestor;
  answer.xselection.selection = request.selection;
  answer.xselection.target = request.target;
  answer.xselection.property = Answer(owner, request)
                                   ? (request.property != None ? request.property : request.target)
                                   : None;
  answer.xselection.time = request.time;
  XSendEvent(owner.display, request.requestor, False, NoEventMask, &answer);
}

void OnPropertyDeleted(Owner& owner, const XPropertyEvent& event) {
  Transfer& transfer = owner.transfer;
  if (!transfer.active || event.window != transfer.requestor || event.atom != transfer.property) {
    return;
  }
  if (owner.stallAfter >= 0 && transfer.pieces >= static_cast<std::size_t>(owner.stallAfter)) {
    return;
  }
  const std::size_t length = std::min(owner.piece, owner.text.size() - transfer.sent);
  Write(owner, transfer.requestor, transfer.property, owner.utf8, transfer.sent, length,
        PropModeReplace);
  transfer.sent += length;
  ++transfer.pieces;
  if (length == 0) {
    transfer.active = false;
    std::printf("served %zu\n", transfer.sent);
  }
}

int Serve(Display* display, const char* file, bool incremental, std::size_t piece,
          long stallAfter) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "clipboard_peer: cannot read %s\n", file);
    return 1;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  Owner owner = {display,
                 XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0),
                 XInternAtom(display, "CLIPBOARD", False),
                 XInternAtom(display, "UTF8_STRING", False),
                 XInternAtom(display, "TARGETS", False),
                 XInternAtom(display, "INCR", False),
                 bytes.str(),
                 incremental,
                 std::max<std::size_t>(piece, 1),
                 stallAfter,
                 {}};
  XSetSelectionOwner(display, owner.clipboard, owner.window, CurrentTime);
  if (XGetSelectionOwner(display, owner.clipboard) != owner.window) {
    std::fprintf(stderr, "clipboard_peer: the clipboard was not given to us\n");
    return 1;
  }
  std::printf("owned\n");
  std::fflush(stdout);
  while (true) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == SelectionRequest) {
      OnRequest(owner, event.xselectionrequest);
    } else if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
      OnPropertyDeleted(owner, event.xproperty);
    } else if (event.type == SelectionClear) {
      return 0;
    }
    std::fflush(stdout);
  }
}

int Vanish(Display* display) {
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, window, PropertyChangeMask);
  const Atom property = XInternAtom(display, "_PEER_PASTE", False);
  XConvertSelection(display, XInternAtom(display, "CLIPBOARD", False),
                    XInternAtom(display, "UTF8_STRING", False), property, window, CurrentTime);
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != SelectionNotify);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &type, &format,
                     &count, &remaining, &data);
  if (data != nullptr) {
    XFree(data);
  }
  const bool incremental = type == XInternAtom(display, "INCR", False);
  // The deletion asks the owner for the first piece; the window is gone before it can write it.
  XDeleteProperty(display, window, property);
  XDestroyWindow(display, window);
  XSync(display, False);
  std::printf("%s\n", incremental ? "vanished during INCR" : "no INCR");
  return incremental ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool serve = argc >= 5 && std::strcmp(argv[1], "serve") == 0 &&
                     (std::strcmp(argv[3], "whole") == 0 || std::strcmp(argv[3], "incr") == 0);
  const bool vanish = argc == 2 && std::strcmp(argv[1], "vanish") == 0;
  const bool owner = argc == 2 && std::strcmp(argv[1], "owner") == 0;
  if (!serve && !vanish && !owner) {
    std::fprintf(stderr,
                 "usage: %s serve FILE whole|incr PIECE [STALL_AFTER]\n"
                 "       %s vanish\n"
                 "       %s owner\n",
                 argv[0], argv[0], argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "clipboard_peer: cannot open the display\n");
    return 1;
  }
  if (owner) {
    std::printf("0x%lx\n", XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)));
    XCloseDisplay(display);
    return 0;
  }
  const int result =
      vanish ? Vanish(display)
             : Serve(display, argv[2], std::strcmp(argv[3], "incr") == 0,
                     std::strtoul(argv[4], nullptr, 10), argc > 5 ? std::atol(argv[5]) : -1);
  XCloseDisplay(display);
  return result;
}
