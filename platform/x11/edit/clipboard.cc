#include "platform/x11/edit/clipboard.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <array>

#include "platform/x11/edit/latin1_text.h"
#include "platform/x11/session/x_display.h"

namespace pindrel::x11 {

namespace {

// Each read of a property fetches at most this many 32-bit units (256 KiB): a 32 MiB text reads
// no slower in parts of this size than in parts of 4 MiB, and each reply's buffer stays small.
constexpr long kReadUnits = 1L << 16;
// Texts served in pieces at the same time; a further requestor makes the oldest one stop.
constexpr std::size_t kMostDeliveries = 4;

struct PropertyContent {
  Atom type = None;
  std::string bytes;         // the 8-bit data
  unsigned long number = 0;  // the first item of 32-bit data (the size an INCR owner announces)
  bool tooLong = false;      // more than a paste takes: the bytes are not kept
};

// The property's whole content, read in parts and deleted after the last one (the delete flag of
// a read takes effect only when it reaches the end); none when the property does not exist.
std::optional<PropertyContent> TakeProperty(Display* display, Window window, Atom property) {
  PropertyContent content;
  long offset = 0;
  while (true) {
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, offset, kReadUnits, True, AnyPropertyType,
                           &content.type, &format, &count, &remaining, &data) != Success) {
      return std::nullopt;
    }
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (content.type == None) {
      return std::nullopt;
    }
    if (format == 8) {
      if (offset == 0) {
        content.bytes.reserve(std::min<std::size_t>(count + remaining, kLongestPaste));
      }
      content.bytes.append(reinterpret_cast<const char*>(data), count);
    } else if (format == 32 && count > 0 && offset == 0) {
      content.number = reinterpret_cast<const unsigned long*>(data)[0];
    }
    if (remaining == 0) {
      return content;
    }
    const unsigned long readBytes = count * static_cast<unsigned long>(format / 8);
    if (readBytes == 0 || remaining > kLongestPaste - content.bytes.size()) {
      XDeleteProperty(display, window, property);
      content.bytes.clear();
      content.tooLong = true;
      return content;
    }
    offset += static_cast<long>(readBytes / 4);
  }
}

std::string AsUtf8(Atom type, std::string bytes) {
  return type == XA_STRING ? Latin1ToUtf8(bytes) : std::move(bytes);
}

long MaxRequestUnits(Display* display) {
  const long extended = XExtendedMaxRequestSize(display);
  return extended != 0 ? extended : XMaxRequestSize(display);
}

}  // namespace

Clipboard::Clipboard(Display* display, const Atoms& atoms)
    : display_(display),
      atoms_(atoms),
      largestWrite_(LargestPropertyWrite(MaxRequestUnits(display))) {}

void Clipboard::Own(Window owner, std::string text, Time time) {
  XSetSelectionOwner(display_, atoms_.clipboard, owner, time);
  if (XGetSelectionOwner(display_, atoms_.clipboard) == owner) {
    owned_ = std::make_shared<const std::string>(std::move(text));
    ownedSince_ = time;
  }
}

std::optional<std::string> Clipboard::RequestPaste(Window requestor, Time time) {
  paste_.reset();
  if (owned_) {
    return *owned_;
  }
  XConvertSelection(display_, atoms_.clipboard, atoms_.utf8String, atoms_.pasteProperty, requestor,
                    time);
  paste_ = Paste{.requestor = requestor, .requestTime = time, .property = atoms_.pasteProperty};
  return std::nullopt;
}

std::optional<std::string> Clipboard::OnSelectionNotify(const XSelectionEvent& answer) {
  // Owners answer with the time of the request; an answer to an abandoned request is left alone.
  if (!paste_ || paste_->pieces || answer.selection != atoms_.clipboard ||
      answer.requestor != paste_->requestor ||
      (answer.time != paste_->requestTime && answer.time != CurrentTime)) {
    return std::nullopt;
  }
  if (answer.property == None) {
    // No UTF-8 from the owner: ask once more for plain Latin-1.
    if (answer.target == atoms_.utf8String) {
      XConvertSelection(display_, atoms_.clipboard, XA_STRING, atoms_.pasteProperty,
                        answer.requestor, paste_->requestTime);
    } else {
      paste_.reset();
    }
    return std::nullopt;
  }
  std::optional<PropertyContent> content =
      TakeProperty(display_, answer.requestor, answer.property);
  if (content && content->type == atoms_.incr) {
    // Reading the announcement deleted it, which tells the owner to write the first piece.
    paste_->pieces.emplace(content->number);
    paste_->property = answer.property;
    return std::nullopt;
  }
  paste_.reset();
  if (!content || content->tooLong) {
    return std::nullopt;
  }
  return AsUtf8(content->type, std::move(content->bytes));
}

std::optional<std::string> Clipboard::OnPropertyNotify(const XPropertyEvent& event) {
  if (paste_ && paste_->pieces && event.window == paste_->requestor) {
    return TakeNextPiece(event);
  }
  if (event.state == PropertyDelete) {
    const auto delivery = std::find_if(deliveries_.begin(), deliveries_.end(), [&](auto& each) {
      return each.requestor == event.window && each.property == event.atom;
    });
    if (delivery != deliveries_.end()) {
      WriteNextPiece(delivery);
    }
  }
  return std::nullopt;
}

// The clock of a transfer starts at its first event: our deletion of the owner's announcement.
std::optional<std::string> Clipboard::TakeNextPiece(const XPropertyEvent& event) {
  paste_->pieces->Begin(static_cast<std::uint32_t>(event.time));
  if (paste_->pieces->StalledAt(static_cast<std::uint32_t>(event.time))) {
    paste_.reset();
    return std::nullopt;
  }
  if (event.atom != paste_->property || event.state != PropertyNewValue) {
    return std::nullopt;
  }
  std::optional<PropertyContent> content = TakeProperty(display_, event.window, event.atom);
  if (!content) {
    return std::nullopt;
  }
  if (content->tooLong) {
    paste_.reset();
    return std::nullopt;
  }
  if (paste_->type == None) {
    paste_->type = content->type;
  }
  switch (paste_->pieces->Add(content->bytes, static_cast<std::uint32_t>(event.time))) {
    case IncomingPieces::Step::More:
      return std::nullopt;
    case IncomingPieces::Step::GiveUp:
      paste_.reset();
      return std::nullopt;
    case IncomingPieces::Step::Complete:
      break;
  }
  std::string text = AsUtf8(paste_->type, paste_->pieces->TakeText());
  paste_.reset();
  return text;
}

void Clipboard::OnSelectionRequest(const XSelectionRequestEvent& request) {
  // Old clients name no property: the answer then goes into the property named like the target.
  const Atom property = request.property != None ? request.property : request.target;
  bool requestorGone = false;
  {
    // The requestor may be gone already: its errors are caught here, not reported.
    ErrorTrap trap(display_);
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
    requestorGone = trap.Sync() > 0;
  }
  if (requestorGone) {
    std::erase_if(deliveries_,
                  [&](const Delivery& each) { return each.requestor == request.requestor; });
  }
  while (deliveries_.size() > kMostDeliveries) {
    EndDelivery(deliveries_.begin());
  }
}

bool Clipboard::Serve(const XSelectionRequestEvent& request, Atom property) {
  if (request.target == atoms_.targets) {
    const std::array<Atom, 3> targets = {atoms_.targets, atoms_.utf8String, XA_STRING};
    XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(targets.data()),
                    static_cast<int>(targets.size()));
    return true;
  }
  if (request.target == atoms_.utf8String) {
    ServeText(request, property, owned_);
  } else if (request.target == XA_STRING) {
    ServeText(request, property, std::make_shared<const std::string>(Utf8ToLatin1(*owned_)));
  } else {
    return false;
  }
  return true;
}

// A text that fits one request is written at once; a larger one is announced as INCR with its
// size, and its pieces follow as the requestor deletes the property (we watch its properties).
void Clipboard::ServeText(const XSelectionRequestEvent& request, Atom property,
                          std::shared_ptr<const std::string> text) {
  if (text->size() <= largestWrite_) {
    XChangeProperty(display_, request.requestor, property, request.target, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text->data()),
                    static_cast<int>(text->size()));
    return;
  }
  std::erase_if(deliveries_, [&](const Delivery& each) {
    return each.requestor == request.requestor && each.property == property;
  });
  XSelectInput(display_, request.requestor, PropertyChangeMask);
  const long size = static_cast<long>(std::min<std::size_t>(text->size(), 0xFFFFFFFF));
  XChangeProperty(display_, request.requestor, property, atoms_.incr, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&size), 1);
  deliveries_.push_back(
      {.requestor = request.requestor,
       .property = property,
       .type = request.target,
       .pieces = OutgoingPieces(std::move(text), OutgoingPieceSize(largestWrite_))});
}

void Clipboard::WriteNextPiece(std::vector<Delivery>::iterator delivery) {
  const std::optional<std::string_view> piece = delivery->pieces.Next();
  bool requestorGone = false;
  if (piece) {
    ErrorTrap trap(display_);
    XChangeProperty(display_, delivery->requestor, delivery->property, delivery->type, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(piece->data()),
                    static_cast<int>(piece->size()));
    requestorGone = trap.Sync() > 0;
  }
  if (requestorGone) {
    deliveries_.erase(delivery);
  } else if (!piece || piece->empty()) {
    EndDelivery(delivery);
  }
}

// Stops watching the requestor's properties unless another of its deliveries goes on.
void Clipboard::EndDelivery(std::vector<Delivery>::iterator delivery) {
  const Window requestor = delivery->requestor;
  deliveries_.erase(delivery);
  if (std::none_of(deliveries_.begin(), deliveries_.end(),
                   [&](const Delivery& each) { return each.requestor == requestor; })) {
    ErrorTrap trap(display_);
    XSelectInput(display_, requestor, NoEventMask);
  }
}

}  // namespace pindrel::x11
