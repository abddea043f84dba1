// The X CLIPBOARD selection for the edit boxes. Copying takes ownership of the selection and
// serves other programs' requests for TARGETS, UTF8_STRING and STRING. Pasting asks the owner for
// UTF8_STRING (then STRING) into a property of the main window and hands over the text when the
// answer arrives through the event loop; a text we own is pasted at once. Transfers in INCR
// pieces (texts of hundreds of kilobytes) are not taken: such a paste inserts nothing.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "platform/x11/atoms.h"

namespace pindrel::x11 {

class Clipboard {
 public:
  Clipboard(Display* display, const Atoms& atoms) : display_(display), atoms_(atoms) {}

  void Own(Window owner, std::string text, Time time);
  // The clipboard's text now when this program owns it; otherwise none, and the text comes later
  // from OnSelectionNotify.
  std::optional<std::string> RequestPaste(Window requestor, Time time);

  void OnSelectionRequest(const XSelectionRequestEvent& request);
  void OnSelectionClear() { owned_.reset(); }
  // The answer to a paste request: the text, or none when the owner had nothing usable.
  std::optional<std::string> OnSelectionNotify(const XSelectionEvent& answer);

 private:
  bool Serve(const XSelectionRequestEvent& request, Atom property);

  Display* display_;
  const Atoms& atoms_;
  std::optional<std::string> owned_;
  Time ownedSince_ = CurrentTime;
};

}  // namespace pindrel::x11
