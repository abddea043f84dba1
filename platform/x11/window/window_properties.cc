#include "platform/x11/window/window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <limits.h>
#include <unistd.h>

namespace pindrel::x11 {

namespace {

constexpr long kMotifHintsDecorations = 1L << 1;

// A ChangeProperty request's own fields, with the extra length field of a big request.
constexpr long kChangePropertyHeaderUnits = 7;

// The most bytes of format-8 data one ChangeProperty request can carry on this connection.
std::size_t LongestProperty(Display* display) {
  const long extended = XExtendedMaxRequestSize(display);
  const long units = extended > 0 ? extended : XMaxRequestSize(display);
  return static_cast<std::size_t>(units - kChangePropertyHeaderUnits) * 4;
}

// `text` cut to at most `bytes` bytes, not inside a UTF-8 character (which is at most four bytes
// long, so at most three continuation bytes are stepped back over).
std::string_view CutAtCharacter(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) {
    return text;
  }
  std::size_t end = bytes;
  for (int back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80;
       ++back) {
    --end;
  }
  return text.substr(0, end);
}

// The host name in WM_CLIENT_MACHINE: a window manager reads _NET_WM_PID as a process of that
// machine only, to offer ending a program that stopped answering its pings.
void SetClientMachine(Display* display, Window window) {
  char host[HOST_NAME_MAX + 1] = {};
  if (gethostname(host, sizeof host - 1) != 0) {
    return;
  }
  char* list[] = {host};
  XTextProperty machine = {};
  if (XStringListToTextProperty(list, 1, &machine) != 0) {
    XSetWMClientMachine(display, window, &machine);
    XFree(machine.value);
  }
}

}  // namespace

[[gnu::hot]] void SetUtf8Property(Display* display, Window window, Atom property, Atom utf8String,
                                  std::string_view text) {
  text = CutAtCharacter(text, LongestProperty(display));
  XChangeProperty(display, window, property, utf8String, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
}

void SetLongs(Display* display, Window window, Atom property, Atom type,
              const std::vector<long>& values) {
  XChangeProperty(display, window, property, type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()),
                  static_cast<int>(values.size()));
}

std::vector<long> ReadLongs(Display* display, Window window, Atom property, Atom type, long most) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, most, False, type,
                                        &actualType, &format, &count, &remaining, &data);
  std::vector<long> values;
  if (status == Success && data != nullptr && actualType == type && format == 32) {
    const auto* longs = reinterpret_cast<const long*>(data);
    values.assign(longs, longs + count);
  }
  if (data != nullptr) {
    XFree(data);
  }
  return values;
}

void AskWindowManager(Display* display, Window window, Atom request,
                      const std::array<long, 5>& data) {
  XEvent message = {};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = request;
  message.xclient.format = 32;
  for (std::size_t i = 0; i < data.size(); ++i) {
    message.xclient.data.l[i] = data[i];
  }
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &message);
}

// The answer is the ping itself, time and window unchanged, addressed to the root window.
void AnswerPing(Display* display, const XClientMessageEvent& ping) {
  const Window root = DefaultRootWindow(display);
  XEvent reply = {};
  reply.xclient = ping;
  reply.xclient.window = root;
  XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &reply);
}

void SetTopLevelHints(Display* display, Window window, const Atoms& atoms, int width, int height) {
  // flags, functions, decorations, input mode, status: decorations given, and none of them.
  SetLongs(display, window, atoms.motifWmHints, atoms.motifWmHints,
           {kMotifHintsDecorations, 0, 0, 0, 0});
  SetLongs(display, window, atoms.netWmWindowType, XA_ATOM,
           {static_cast<long>(atoms.netWmWindowTypeNormal)});
  SetLongs(display, window, atoms.netWmPid, XA_CARDINAL, {static_cast<long>(getpid())});
  SetClientMachine(display, window);

  XSizeHints* size = XAllocSizeHints();
  size->flags = PPosition | PMinSize | PMaxSize;
  size->min_width = size->max_width = width;
  size->min_height = size->max_height = height;
  XSetWMNormalHints(display, window, size);
  XFree(size);

  XWMHints* hints = XAllocWMHints();
  hints->flags = InputHint | StateHint;
  hints->input = True;
  hints->initial_state = NormalState;
  XSetWMHints(display, window, hints);
  XFree(hints);

  Atom protocols[] = {atoms.wmDeleteWindow, atoms.netWmPing};
  XSetWMProtocols(display, window, protocols, 2);
}

std::vector<long> IconProperty(const DecodedPicture& picture) {
  std::vector<long> values = {picture.width, picture.height};
  values.reserve(values.size() + picture.pixels.size() / 4);
  for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
    const unsigned long blue = picture.pixels[i];
    const unsigned long green = picture.pixels[i + 1];
    const unsigned long red = picture.pixels[i + 2];
    const unsigned long alpha = picture.pixels[i + 3];
    values.push_back(static_cast<long>((alpha << 24) | (red << 16) | (green << 8) | blue));
  }
  return values;
}

}  // namespace pindrel::x11
