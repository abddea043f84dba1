#include "platform/x11/clipboard.h"

#include <X11/Xatom.h>

#include <array>

#include "platform/x11/latin1_text.h"

namespace pindrel::x11 {

namespace {

constexpr long kLongestRead = 1L << 20;  // in 32-bit units

// The property's whole content and its type, deleting the property; none when it is unreadable.
std::optional<std::pair<Atom, std::string>> TakeProperty(Display* display, Window window,
                                                         Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, kLongestRead, True, AnyPropertyType, &type,
                         &format, &count, &remaining, &data) != Success) {
    return std::nullopt;
  }
  std::string bytes;
  if (data != nullptr) {
    if (format == 8) {
      bytes.assign(reinterpret_cast<const char*>(data), count);
    }
    XFree(data);
  }
  return std::pair(type, std::move(bytes));
}

}  // namespace

void Clipboard::Own(Window owner, std::string text, Time time) {
  XSetSelectionOwner(display_, atoms_.clipboard, owner, time);
  if (XGetSelectionOwner(display_, atoms_.clipboard) == owner) {
    owned_ = std::move(text);
    ownedSince_ = time;
  }
}

std::optional<std::string> Clipboard::RequestPaste(Window requestor, Time time) {
  if (owned_) {
    return owned_;
  }
  XConvertSelection(display_, atoms_.clipboard, atoms_.utf8String, atoms_.pasteProperty, requestor,
                    time);
  return std::nullopt;
}

void Clipboard::OnSelectionRequest(const XSelectionRequestEvent& request) {
  // Old clients name no property: the answer then goes into the property named like the target.
  const Atom property = request.property != None ? request.property : request.target;
  const bool served = owned_ && request.selection == atoms_.clipboard &&
                      (request.time == CurrentTime || request.time >= ownedSince_) &&
                      Serve(request, property);
  XEvent answer = {};
  answer.xselection.type = SelectionNotify;
  answer.xselection.requestor = request.requestor;
  answer.xselection.selection = request.selection;
  answer.xselection.target = request.target;
  answer.xselection.property = served ? property : None;
  answer.xselection.time = request.time;
  XSendEvent(display_, request.requestor, False, NoEventMask, &answer);
}

bool Clipboard::Serve(const XSelectionRequestEvent& request, Atom property) {
  if (request.target == atoms_.targets) {
    const std::array<Atom, 3> targets = {atoms_.targets, atoms_.utf8String, XA_STRING};
    XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(targets.data()),
                    static_cast<int>(targets.size()));
    return true;
  }
  std::string text;
  if (request.target == atoms_.utf8String) {
    text = *owned_;
  } else if (request.target == XA_STRING) {
    text = Utf8ToLatin1(*owned_);
  } else {
    return false;
  }
  XChangeProperty(display_, request.requestor, property, request.target, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
  return true;
}

std::optional<std::string> Clipboard::OnSelectionNotify(const XSelectionEvent& answer) {
  if (answer.selection != atoms_.clipboard) {
    return std::nullopt;
  }
  if (answer.property == None) {
    // No UTF-8 from the owner: ask once more for plain Latin-1.
    if (answer.target == atoms_.utf8String) {
      XConvertSelection(display_, atoms_.clipboard, XA_STRING, atoms_.pasteProperty,
                        answer.requestor, answer.time);
    }
    return std::nullopt;
  }
  const auto content = TakeProperty(display_, answer.requestor, answer.property);
  if (!content || content->first == atoms_.incr) {
    return std::nullopt;
  }
  return content->first == XA_STRING ? Latin1ToUtf8(content->second) : content->second;
}

}  // namespace pindrel::x11
