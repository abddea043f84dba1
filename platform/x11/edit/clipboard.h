// The X CLIPBOARD selection for the edit boxes. Copying takes ownership of the selection and
// serves other programs' requests for TARGETS, UTF8_STRING and STRING: a text that fits one
// request in one property write, a larger one incrementally (INCR), a piece each time the
// requestor has taken the last. Pasting asks the owner for UTF8_STRING (then STRING) into a
// property of the main window, reads that property in parts of any total size, takes INCR
// transfers piece by piece as their PropertyNotify events come, and hands over the whole text
// when it is complete; a text we own is pasted at once. A new paste abandons one in progress,
// and an owner that stalls is given up on.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/x11/edit/selection_pieces.h"
#include "platform/x11/session/atoms.h"

namespace pindrel::x11 {

class Clipboard {
 public:
  Clipboard(Display* display, const Atoms& atoms);

  void Own(Window owner, std::string text, Time time);
  // The clipboard's text now when this program owns it; otherwise none, and the text comes later
  // from OnSelectionNotify or OnPropertyNotify. `requestor` must select PropertyChangeMask, or a
  // text sent through INCR never comes.
  std::optional<std::string> RequestPaste(Window requestor, Time time);

  void OnSelectionRequest(const XSelectionRequestEvent& request);
  void OnSelectionClear() { owned_.reset(); }
  // The answer to a paste request: the text, or none when the owner had nothing usable or sends
  // it in pieces.
  std::optional<std::string> OnSelectionNotify(const XSelectionEvent& answer);
  // A property changed on our window or on a requestor's: takes the next piece of a paste (the
  // whole text once the last has come) or writes the next piece of a text we serve.
  std::optional<std::string> OnPropertyNotify(const XPropertyEvent& event);

 private:
  // A paste asked for and not yet answered, or being received in pieces.
  struct Paste {
    Window requestor;
    Time requestTime;
    Atom property;
    std::optional<IncomingPieces> pieces = std::nullopt;  // once the owner sends INCR
    Atom type = None;                                     // of the first piece
  };
  // A text being served in pieces into a requestor's property.
  struct Delivery {
    Window requestor;
    Atom property;
    Atom type;
    OutgoingPieces pieces;
  };

  bool Serve(const XSelectionRequestEvent& request, Atom property);
  void ServeText(const XSelectionRequestEvent& request, Atom property,
                 std::shared_ptr<const std::string> text);
  std::optional<std::string> TakeNextPiece(const XPropertyEvent& event);
  void WriteNextPiece(std::vector<Delivery>::iterator delivery);
  void EndDelivery(std::vector<Delivery>::iterator delivery);

  Display* display_;
  const Atoms& atoms_;
  std::size_t largestWrite_;
  std::shared_ptr<const std::string> owned_;
  Time ownedSince_ = CurrentTime;
  std::optional<Paste> paste_;
  std::vector<Delivery> deliveries_;
};

}  // namespace pindrel::x11
