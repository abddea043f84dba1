#include "platform/x11/window/main_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

#include <algorithm>
#include <vector>

#include "platform/x11/window/skin_pictures.h"
#include "platform/x11/window/window_properties.h"
#include "ui/control_table.h"
#include "ui/scaled_window.h"
#include "ui/skin.h"

namespace pindrel::x11 {

namespace {

constexpr std::string_view kClassName = "pindrel";
constexpr std::string_view kClassGroup = "Pindrel";
constexpr std::string_view kMainWindowName = "MainWindow";
constexpr long kNetWmStateRemove = 0;
constexpr long kNetWmStateAdd = 1;
// More states than a window has.
constexpr long kMostStates = 64;

}  // namespace

MainWindow::MainWindow(Display* display, const Atoms& atoms, Point origin, Scale scale)
    : display_(display), atoms_(atoms) {
  const int screen = DefaultScreen(display_);
  const Rect whole = ScaledPlace(Control::MainWindow, scale);
  XSetWindowAttributes attributes = {};
  attributes.background_pixmap = None;
  attributes.event_mask = static_cast<long>(kMainWindowEvents);
  window_ = OwnedWindow(
      display_, XCreateWindow(display_, RootWindow(display_, screen), origin.x, origin.y,
                              static_cast<unsigned>(whole.width),
                              static_cast<unsigned>(whole.height), 0, CopyFromParent, InputOutput,
                              CopyFromParent, CWBackPixmap | CWEventMask, &attributes));

  XClassHint classHint = {const_cast<char*>(kClassName.data()),
                          const_cast<char*>(kClassGroup.data())};
  XSetClassHint(display_, Id(), &classHint);
  SetTopLevelHints(display_, Id(), atoms_, whole.width, whole.height);
  SetUtf8Property(display_, Id(), atoms_.pindrelControl, atoms_.utf8String, kMainWindowName);
  PublishText(Control::MainWindow, kMainWindow.title);
  CreateControlWindows(scale);
}

void MainWindow::SetIcon() {
  if (const std::optional<DecodedPicture> icon = DecodeEmbedded(Picture::Icon)) {
    SetLongs(display_, Id(), atoms_.netWmIcon, XA_CARDINAL, IconProperty(*icon));
  }
}

// Created from the last row up, so that a control listed earlier lies above the later ones.
void MainWindow::CreateControlWindows(Scale scale) {
  for (auto row = kControlTable.rbegin(); row != kControlTable.rend(); ++row) {
    if (row->kind == ControlKind::Timer) {
      continue;
    }
    const Rect place = ScaledPlace(row->name, scale);
    const Window child = XCreateWindow(
        display_, Id(), place.x, place.y, static_cast<unsigned>(place.width),
        static_cast<unsigned>(place.height), 0, 0, InputOnly, CopyFromParent, 0, nullptr);
    controls_[static_cast<std::size_t>(row->name)] = OwnedWindow(display_, child);
    SetUtf8Property(display_, child, atoms_.pindrelControl, atoms_.utf8String, row->nameText);
    SetUtf8Property(display_, child, atoms_.netWmName, atoms_.utf8String, row->initialText);
    XMapWindow(display_, child);
  }
}

// Loading the pointer shapes goes through the cursor theme on disk, so it is left until the first
// frame is on the screen; till then the controls show the window's arrow.
void MainWindow::SetControlPointers() {
  textPointer_ = OwnedCursor(display_, XCreateFontCursor(display_, XC_xterm));
  handPointer_ = OwnedCursor(display_, XCreateFontCursor(display_, XC_hand2));
  for (const ControlRow& row : kControlTable) {
    const Window child = controls_[static_cast<std::size_t>(row.name)].Get();
    if (child == None) {
      continue;
    }
    switch (PointerOver(row.name)) {
      case Pointer::Text:
        XDefineCursor(display_, child, textPointer_.Get());
        break;
      case Pointer::Hand:
        XDefineCursor(display_, child, handPointer_.Get());
        break;
      case Pointer::Arrow:
        break;
    }
  }
}

[[gnu::hot]] void MainWindow::PublishText(Control control, std::string_view text) {
  if (control == Control::MainWindow) {
    SetUtf8Property(display_, Id(), atoms_.netWmName, atoms_.utf8String, text);
    title_ = text;
    if (localeTitleOn_) {
      SetLocaleTitle();
    }
    return;
  }
  const Window child = controls_[static_cast<std::size_t>(control)].Get();
  if (child != None) {
    SetUtf8Property(display_, child, atoms_.netWmName, atoms_.utf8String, text);
  }
}

void MainWindow::PublishLocaleTitle() {
  localeTitleOn_ = true;
  SetLocaleTitle();
}

void MainWindow::SetLocaleTitle() {
  XTextProperty name = {};
  char* list[] = {title_.data()};
  if (Xutf8TextListToTextProperty(display_, list, 1, XStdICCTextStyle, &name) >= Success) {
    XSetWMName(display_, Id(), &name);
    XFree(name.value);
  }
}

void MainWindow::Show(ShowCommand command) {
  switch (command) {
    case ShowCommand::Hide:
      XWithdrawWindow(display_, Id(), DefaultScreen(display_));
      shown_ = false;
      return;
    case ShowCommand::Show:
      PublishUserTime();
      MapAs(NormalState);
      Activate();
      return;
    case ShowCommand::ShowMinimised:
    case ShowCommand::Minimise:
      if (shown_) {
        XIconifyWindow(display_, Id(), DefaultScreen(display_));
      } else {
        MapAs(IconicState);
      }
      return;
    case ShowCommand::Maximise:
      AskForMaximised();
      MapAs(NormalState);
      return;
  }
}

void MainWindow::MapAs(int initialState) {
  if (!shown_) {
    XWMHints* hints = XAllocWMHints();
    hints->flags = InputHint | StateHint;
    hints->input = True;
    hints->initial_state = initialState;
    XSetWMHints(display_, Id(), hints);
    XFree(hints);
    if (topmost_) {
      WriteInitialAbove();
    }
  }
  XMapRaised(display_, Id());
  shown_ = true;
}

void MainWindow::NoteUserInput(Time time) {
  if (userTime_.Note(time) && shown_) {
    PublishUserTime();
  }
}

void MainWindow::PublishUserTime() {
  if (const std::optional<unsigned long> time = userTime_.Get()) {
    SetLongs(display_, Id(), atoms_.netWmUserTime, XA_CARDINAL, {static_cast<long>(*time)});
  }
}

// A window manager activates on request, with the time of the key press that asked for the
// window: a manager that prevents focus stealing compares it with the user's latest input to the
// window in front (metacity logs a request without a time as a client's bug). Before any key press
// (the first showing at start-up) no request is made, and the manager treats the window as any new
// one. Without a manager the window takes the keyboard focus itself once it is mapped.
void MainWindow::Activate() {
  if (!WindowManagerSupports(atoms_.netActiveWindow)) {
    focusOnMap_ = true;
    return;
  }
  if (const std::optional<unsigned long> time = userTime_.Get()) {
    AskWindowManager(display_, Id(), atoms_.netActiveWindow,
                     {kSourceIsApplication, static_cast<long>(*time), 0, 0, 0});
  }
}

void MainWindow::OnMapped() {
  if (focusOnMap_) {
    focusOnMap_ = false;
    XSetInputFocus(display_, Id(), RevertToParent, userTime_.Get().value_or(CurrentTime));
  }
}

void MainWindow::AskForMaximised() {
  if (!shown_) {
    SetLongs(display_, Id(), atoms_.netWmState, XA_ATOM,
             {static_cast<long>(atoms_.netWmStateMaximisedHorizontally),
              static_cast<long>(atoms_.netWmStateMaximisedVertically)});
    return;
  }
  AskWindowManager(
      display_, Id(), atoms_.netWmState,
      {kNetWmStateAdd, static_cast<long>(atoms_.netWmStateMaximisedHorizontally),
       static_cast<long>(atoms_.netWmStateMaximisedVertically), kSourceIsApplication, 0});
}

bool MainWindow::WindowManagerSupports(Atom feature) const {
  const std::vector<long> supported =
      ReadLongs(display_, DefaultRootWindow(display_), atoms_.netSupported, XA_ATOM, 4096);
  return std::find(supported.begin(), supported.end(), static_cast<long>(feature)) !=
         supported.end();
}

void MainWindow::SetTopmost(bool topmost) {
  topmost_ = topmost;
  if (shown_) {
    AskWindowManager(display_, Id(), atoms_.netWmState,
                     {topmost ? kNetWmStateAdd : kNetWmStateRemove,
                      static_cast<long>(atoms_.netWmStateAbove), 0, kSourceIsApplication, 0});
    return;
  }
  WriteInitialAbove();
}

// The states asked for before mapping stay as they are (a maximised window's among them); only
// _NET_WM_STATE_ABOVE follows the wish.
void MainWindow::WriteInitialAbove() {
  std::vector<long> states = ReadLongs(display_, Id(), atoms_.netWmState, XA_ATOM, kMostStates);
  const auto above = static_cast<long>(atoms_.netWmStateAbove);
  std::erase(states, above);
  if (topmost_) {
    states.push_back(above);
  }
  SetLongs(display_, Id(), atoms_.netWmState, XA_ATOM, states);
}

}  // namespace pindrel::x11
