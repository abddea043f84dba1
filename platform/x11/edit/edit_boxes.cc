#include "platform/x11/edit/edit_boxes.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/x11/edit/edit_keys.h"

namespace pindrel::x11 {

namespace {

constexpr std::size_t kLookupBufferSize = 64;

}  // namespace

EditBoxes::EditBoxes(Display* display, const Atoms& atoms, EditBoxHost& host)
    : display_(display), host_(host), clipboard_(display, atoms) {}

EditBoxes::~EditBoxes() {
  CloseInputMethod();
}

void EditBoxes::Fill() {
  for (const ControlRow& row : kControlTable) {
    if (row.kind == ControlKind::EditBox) {
      EditOf(row.name).SetText(row.initialText);
    }
  }
  focused_ = TabCycle().front();
}

void EditBoxes::Write(Control box, std::string_view text) {
  LineEdit& edit = EditOf(box);
  if (edit.Text() != text) {
    edit.SetText(text);
    AfterEdit(box, true);
  }
}

// The text a key types, from the input context when there is one; the keysym comes with it.
std::string EditBoxes::LookUp(XKeyEvent& event, KeySym& keysym) {
  std::string typed(kLookupBufferSize, '\0');
  if (inputContext_) {
    Status status = 0;
    int length = Xutf8LookupString(inputContext_.Get(), &event, typed.data(),
                                   static_cast<int>(typed.size()), &keysym, &status);
    if (status == XBufferOverflow) {
      typed.resize(static_cast<std::size_t>(length));
      length =
          Xutf8LookupString(inputContext_.Get(), &event, typed.data(), length, &keysym, &status);
    }
    const bool chars = status == XLookupChars || status == XLookupBoth;
    typed.resize(chars ? static_cast<std::size_t>(length) : 0);
  } else {
    XLookupString(&event, typed.data(), static_cast<int>(typed.size()), &keysym, nullptr);
    typed.clear();
  }
  return typed.empty() ? TextOfKeysym(keysym) : typed;
}

BoxKey EditBoxes::OnKeyPress(XKeyEvent& event) {
  KeySym keysym = NoSymbol;
  std::string typed = LookUp(event, keysym);
  const bool shift = event.state & ShiftMask;
  if (keysym == XK_Escape) {
    return BoxKey::Escape;
  }
  if (keysym == XK_Tab || keysym == XK_ISO_Left_Tab) {
    TabTo(shift ? PreviousTabStop(focused_) : NextTabStop(focused_));
    return BoxKey::Handled;
  }
  const Control box = focused_;
  const KeyOutcome outcome = ApplyKey(EditOf(box), {.keysym = keysym,
                                                    .shift = shift,
                                                    .control = (event.state & ControlMask) != 0,
                                                    .typed = std::move(typed)});
  if (outcome.copied) {
    clipboard_.Own(host_.BoxWindow(), *outcome.copied, event.time);
  }
  if (outcome.textChanged || outcome.caretMoved) {
    AfterEdit(box, outcome.textChanged);
  }
  if (outcome.pasteWanted) {
    Paste(box, event.time);
  }
  return BoxKey::Handled;
}

void EditBoxes::Paste(Control box, Time time) {
  if (const std::optional<std::string> text = clipboard_.RequestPaste(host_.BoxWindow(), time)) {
    return InsertPasted(box, *text);
  }
  pasteInto_ = box;
}

void EditBoxes::InsertPasted(Control box, std::string_view text) {
  if (EditOf(box).Insert(text)) {
    AfterEdit(box, true);
  }
}

void EditBoxes::OnSelectionNotify(const XSelectionEvent& answer) {
  FinishPaste(clipboard_.OnSelectionNotify(answer));
}

void EditBoxes::OnPropertyNotify(const XPropertyEvent& event) {
  FinishPaste(clipboard_.OnPropertyNotify(event));
}

// A paste's text has come, in one answer or in its last INCR piece.
void EditBoxes::FinishPaste(const std::optional<std::string>& text) {
  if (text && pasteInto_) {
    InsertPasted(*pasteInto_, *text);
    pasteInto_.reset();
  }
}

void EditBoxes::OnPress(Control box, const XButtonEvent& event) {
  XSetInputFocus(display_, host_.BoxWindow(), RevertToParent, event.time);
  MoveFocusTo(box);
  PlaceCaret(box, event.x, (event.state & ShiftMask) ? CaretMotion::Extend : CaretMotion::Move);
  selectingIn_ = box;
}

void EditBoxes::OnDrag(int windowX) {
  if (selectingIn_) {
    PlaceCaret(*selectingIn_, windowX, CaretMotion::Extend);
  }
}

void EditBoxes::OnFocusChange(bool focused) {
  windowHasKeyboard_ = focused;
  if (inputContext_) {
    focused ? XSetICFocus(inputContext_.Get()) : XUnsetICFocus(inputContext_.Get());
  }
  host_.Repaint(focused_);
}

void EditBoxes::MoveFocusTo(Control box) {
  if (box == focused_) {
    return;
  }
  const Control previous = focused_;
  focused_ = box;
  host_.Repaint(previous);
  host_.Repaint(box);
}

// Tabbing into a box selects its text, as in a dialog, so that typing replaces it.
void EditBoxes::TabTo(Control box) {
  MoveFocusTo(box);
  EditOf(box).SelectAll();
  AfterEdit(box, false);
}

void EditBoxes::PlaceCaret(Control box, int windowX, CaretMotion motion) {
  EditOf(box).PlaceCaretAt(windowX - host_.TextArea(box).x, motion,
                           [&](std::string_view text) { return host_.TextWidth(box, text); });
  AfterEdit(box, false);
}

void EditBoxes::AfterEdit(Control box, bool textChanged) {
  LineEdit& edit = EditOf(box);
  edit.KeepCaretVisible(host_.TextArea(box).width,
                        [&](std::string_view text) { return host_.TextWidth(box, text); });
  if (textChanged) {
    host_.PublishText(box, edit.Text());
  }
  host_.Repaint(box);
}

// The user's input method (XMODIFIERS) first; when it is not running, Xlib's own until it starts.
void EditBoxes::OpenInputMethod() {
  if (!OpenServerMethod()) {
    OpenLocalMethod();
    WaitForServerMethod();
  }
}

bool EditBoxes::OpenServerMethod() {
  XSetLocaleModifiers("");
  XIM method = XOpenIM(display_, nullptr, nullptr, nullptr);
  if (method == nullptr) {
    return false;
  }
  XIMCallback destroyed = {reinterpret_cast<XPointer>(this),
                           reinterpret_cast<XIMProc>(&EditBoxes::OnMethodDestroyed)};
  XSetIMValues(method, XNDestroyCallback, &destroyed, nullptr);
  CreateInputContext(method);
  return true;
}

void EditBoxes::OpenLocalMethod() {
  XSetLocaleModifiers("@im=none");
  if (XIM method = XOpenIM(display_, nullptr, nullptr, nullptr)) {
    CreateInputContext(method);
  }
}

// A context created while the window has the keyboard gets the focus at once: the FocusIn that
// would give it has come already.
void EditBoxes::CreateInputContext(XIM method) {
  inputContext_.Reset();
  inputMethod_ = OwnedInputMethod(display_, method);
  XIC context =
      XCreateIC(method, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                host_.BoxWindow(), XNFocusWindow, host_.BoxWindow(), nullptr);
  if (context == nullptr) {
    return;
  }
  inputContext_ = OwnedInputContext(display_, context);
  if (windowHasKeyboard_) {
    XSetICFocus(context);
  }
}

// Xlib calls back when an input method server announces itself; when one runs already, it calls
// back at once, from inside the registration.
void EditBoxes::WaitForServerMethod() {
  if (waitingForMethod_) {
    return;
  }
  waitingForMethod_ = true;
  XSetLocaleModifiers("");
  XRegisterIMInstantiateCallback(display_, nullptr, nullptr, nullptr, &EditBoxes::OnMethodAvailable,
                                 reinterpret_cast<XPointer>(this));
}

// The server went away: Xlib has freed the method and its context already.
void EditBoxes::OnMethodDestroyed(XIM, XPointer self, XPointer) {
  auto* boxes = reinterpret_cast<EditBoxes*>(self);
  boxes->inputContext_.Release();
  boxes->inputMethod_.Release();
  boxes->OpenLocalMethod();
  boxes->WaitForServerMethod();
}

void EditBoxes::OnMethodAvailable(Display* display, XPointer self, XPointer) {
  auto* boxes = reinterpret_cast<EditBoxes*>(self);
  XUnregisterIMInstantiateCallback(display, nullptr, nullptr, nullptr,
                                   &EditBoxes::OnMethodAvailable, self);
  boxes->waitingForMethod_ = false;
  if (!boxes->OpenServerMethod()) {
    boxes->WaitForServerMethod();
  }
}

void EditBoxes::CloseInputMethod() {
  if (waitingForMethod_) {
    XUnregisterIMInstantiateCallback(display_, nullptr, nullptr, nullptr,
                                     &EditBoxes::OnMethodAvailable,
                                     reinterpret_cast<XPointer>(this));
    waitingForMethod_ = false;
  }
  inputContext_.Reset();
  inputMethod_.Reset();
}

}  // namespace pindrel::x11
