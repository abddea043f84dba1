// The main window's edit boxes on X11: their texts and editing state, which box has the focus,
// the keys typed into them (through the input method when one runs), the mouse in them and the
// clipboard. The desktop routes the events here; the boxes ask their host to measure, redraw and
// publish what changed.
//
// The input method is looked for again whenever it goes away (an ibus or fcitx restart): until it
// is back, keys are looked up by Xlib's own input method, so typing never stops.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/x11/edit/clipboard.h"
#include "platform/x11/edit/line_edit.h"
#include "platform/x11/session/atoms.h"
#include "platform/x11/session/x_resources.h"
#include "ui/control_table.h"

namespace pindrel::x11 {

// What the boxes need of the window they sit in.
class EditBoxHost {
 public:
  virtual Window BoxWindow() const = 0;
  // Where the box's text lies and scrolls, in window pixels.
  virtual Rect TextArea(Control box) const = 0;
  virtual int TextWidth(Control box, std::string_view text) const = 0;
  virtual void Repaint(Control box) = 0;
  virtual void PublishText(Control box, std::string_view text) = 0;

 protected:
  ~EditBoxHost() = default;
};

// What a key pressed in the window asks of the desktop beyond the boxes.
enum class BoxKey : std::uint8_t { Handled, Escape };

class EditBoxes {
 public:
  EditBoxes(Display* display, const Atoms& atoms, EditBoxHost& host);
  EditBoxes(const EditBoxes&) = delete;
  EditBoxes& operator=(const EditBoxes&) = delete;
  ~EditBoxes();

  // Every box gets its initial text; the focus goes to the first tab stop.
  void Fill();
  const LineEdit& Of(Control box) const { return edits_[static_cast<std::size_t>(box)]; }
  // The program writes a box.
  void Write(Control box, std::string_view text);
  bool ShowsFocus(Control box) const { return windowHasKeyboard_ && box == focused_; }

  BoxKey OnKeyPress(XKeyEvent& event);
  // A left-button press in `box` at `event.x` of the window, a drag and the release.
  void OnPress(Control box, const XButtonEvent& event);
  void OnDrag(int windowX);
  void OnRelease() { selectingIn_.reset(); }
  void OnFocusChange(bool focused);

  void OnSelectionRequest(const XSelectionRequestEvent& request) {
    clipboard_.OnSelectionRequest(request);
  }
  void OnSelectionClear() { clipboard_.OnSelectionClear(); }
  void OnSelectionNotify(const XSelectionEvent& answer);
  // A property of the window or of a requestor changed: a piece of a paste or of a copy moves on.
  void OnPropertyNotify(const XPropertyEvent& event);

  // Opens the input method (after the first frame: it is slow) and closes it with the window.
  void OpenInputMethod();
  void CloseInputMethod();

 private:
  LineEdit& EditOf(Control box) { return edits_[static_cast<std::size_t>(box)]; }
  std::string LookUp(XKeyEvent& event, KeySym& keysym);
  void MoveFocusTo(Control box);
  void TabTo(Control box);
  void Paste(Control box, Time time);
  void InsertPasted(Control box, std::string_view text);
  void FinishPaste(const std::optional<std::string>& text);
  void PlaceCaret(Control box, int windowX, CaretMotion motion);
  void AfterEdit(Control box, bool textChanged);

  bool OpenServerMethod();
  void OpenLocalMethod();
  void CreateInputContext(XIM method);
  void WaitForServerMethod();
  static void OnMethodDestroyed(XIM method, XPointer self, XPointer unused);
  static void OnMethodAvailable(Display* display, XPointer self, XPointer unused);

  Display* display_;
  EditBoxHost& host_;
  Clipboard clipboard_;
  std::array<LineEdit, kControlCount> edits_;
  Control focused_ = Control::编辑框1;
  std::optional<Control> selectingIn_;
  std::optional<Control> pasteInto_;
  bool windowHasKeyboard_ = false;
  bool waitingForMethod_ = false;
  OwnedInputMethod inputMethod_;
  OwnedInputContext inputContext_;
};

}  // namespace pindrel::x11
