// The X11 desktop's side of the settings menu: asking for it (a right-click on the window outside
// the edit boxes, Shift+F10 or the Menu key), showing it as a PopupMenu and reporting its closing,
// the program's own keys and clicks while it holds the keyboard and the pointer, the keys taken
// for the program between BeginKeyCapture and EndKeyCapture, and the settings file opened in the
// desktop's editor.
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/x11/session/detached_launch.h"
#include "platform/x11/x11_desktop.h"
#include "ui/skin.h"

namespace pindrel::x11 {

namespace {

// The modifiers that make a key another chord: Shift+F10 asks for the menu, Ctrl+Shift+F10 not.
constexpr unsigned kChordMask = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;

}  // namespace

void X11Desktop::RequestMenu(Point rootAt) {
  const Point at = RootToScreen(rootAt, screenLayout_.primary);
  events_->OnEvent(Control::MainWindow, ControlEvent::MenuRequest, at.x, at.y);
}

bool X11Desktop::RequestsMenuByKey(const XKeyEvent& event) const {
  XKeyEvent copy = event;
  const KeySym keysym = XLookupKeysym(&copy, 0);
  const unsigned chord = event.state & kChordMask;
  return (keysym == XK_F10 && chord == ShiftMask) || (keysym == XK_Menu && chord == 0);
}

void X11Desktop::OpenMenu(const Menu& menu, Point at) {
  if (menu_) {
    CloseMenu(0);
  }
  if (!window_) {
    return;
  }
  const Rect monitor = MonitorPlaceAt(at, screenLayout_);
  const Point monitorOnRoot = RootOf({monitor.x, monitor.y});
  const int screen = DefaultScreen(display_);
  const MenuLook look = {display_,
                         DefaultVisual(display_, screen),
                         DefaultColormap(display_, screen),
                         DefaultDepth(display_, screen),
                         &painter_->Fonts(),
                         scale_};
  menu_ = PopupMenu::Open(look, atoms_, window_->Id(), menu, RootOf(at),
                          {monitorOnRoot.x, monitorOnRoot.y, monitor.width, monitor.height});
  if (!menu_) {
    PostToWindow(HandleOfControl(Control::MainWindow), {kMenuClosedMessage, 0, 0});
  }
}

void X11Desktop::OnMenuEvent(XEvent& event) {
  const MenuOutcome outcome = menu_->OnEvent(event);
  switch (outcome.kind) {
    case MenuOutcome::Kind::StaysOpen:
      return;
    case MenuOutcome::Kind::Closed:
      return CloseMenu(outcome.command);
    case MenuOutcome::Kind::KeyForProgram:
      return PassMenuKeyOn(event.xkey);
  }
}

// The keyboard grab keeps the hotkeys' own grabs from firing: a key the menu does not use is
// matched against the program's keys here, as a press on the root or in the window would be.
void X11Desktop::PassMenuKeyOn(XKeyEvent& event) {
  const auto keycode = static_cast<std::uint8_t>(event.keycode);
  std::erase(keysDownInMenu_, keycode);
  if (event.type == KeyRelease) {
    return hotkeys_.OnKeyRelease(event);
  }
  keysDownInMenu_.push_back(keycode);
  std::optional<FiredHotkey> fired = hotkeys_.OnKeyPress(event);
  if (!fired) {
    fired =
        windowKeys_.OnKeyPress(static_cast<std::uint8_t>(event.keycode), event.state, event.time)
            .fired;
  }
  if (fired) {
    PostToWindow(fired->owner, {kHotkeyMessage, static_cast<std::uintptr_t>(fired->identifier), 0});
  }
}

// The menu's windows and grabs go at once; the program hears of it from the message loop, so
// that closing it from inside the program's own calls never calls back into the program.
void X11Desktop::CloseMenu(std::int32_t command) {
  menu_.reset();
  releasesToNote_.insert(releasesToNote_.end(), keysDownInMenu_.begin(), keysDownInMenu_.end());
  keysDownInMenu_.clear();
  PostToWindow(
      HandleOfControl(Control::MainWindow),
      {kMenuClosedMessage, static_cast<std::uintptr_t>(static_cast<std::uint32_t>(command)), 0});
}

// A key pressed while the menu held the keyboard and still down when it closed has its release
// sent to whichever window has the focus then, or to none (the window hid itself at the press):
// its release is taken from the keyboard's state instead, looked at every few milliseconds until
// the key is up, so that its next press counts as a new one and not as a held key's repeat.
[[gnu::hot]] void X11Desktop::NoteReleasesAfterMenu() {
  if (releasesToNote_.empty()) {
    return;
  }
  char keys[32] = {};
  XQueryKeymap(display_, keys);
  std::erase_if(releasesToNote_, [&](std::uint8_t keycode) {
    if ((keys[keycode / 8] >> (keycode % 8)) & 1) {
      return false;
    }
    XKeyEvent release = {};
    release.type = KeyRelease;
    release.keycode = keycode;
    hotkeys_.OnKeyRelease(release);
    windowKeys_.OnKeyRelease(keycode, 0);
    return true;
  });
}

[[gnu::hot]] int X11Desktop::ReleaseCheckInMs() const {
  constexpr int kReleaseCheckMs = 20;
  return releasesToNote_.empty() ? -1 : kReleaseCheckMs;
}

void X11Desktop::LetClickPassMenu() {
  if (menu_) {
    menu_->LetPointerGo();
  }
}

// Once no press of the program's own is held any more, the menu takes the pointer again; should
// that stay refused, the menu closes rather than stay open without it.
[[gnu::hot]] void X11Desktop::RetakeMenuPointer() {
  if (menu_ && !menu_->HoldsPointer() && clicks_.NextStepInMs() < 0 && !menu_->TakePointer()) {
    CloseMenu(0);
  }
}

// While keys are being taken, a key pressed in the window (or a hotkey's own key, grabbed on the
// root, while the window has the focus) is reported and does nothing else. A held key's repeats
// and a lone modifier report nothing.
bool X11Desktop::TakesKey(const XKeyEvent& event) {
  if (!capturingKeys_ || (event.window == root_ && !WindowHasFocus())) {
    return false;
  }
  XKeyEvent copy = event;
  KeySym keysym = XLookupKeysym(&copy, 0);
  if (IsModifierKey(keysym)) {
    return true;
  }
  if (IsKeypadKey(keysym) || IsPrivateKeypadKey(keysym)) {
    XLookupString(&copy, nullptr, 0, &keysym, nullptr);
  }
  if (capturedRepeats_.IsNewPress(static_cast<std::uint8_t>(event.keycode), event.time)) {
    events_->OnEvent(
        Control::MainWindow, ControlEvent::KeyCaptured,
        static_cast<std::int32_t>(ModifierFlagsOf(event.state, hotkeys_.Masks().super)),
        static_cast<std::int32_t>(VirtualKeyOfKeysym(keysym)));
  }
  return true;
}

bool X11Desktop::WindowHasFocus() const {
  Window focus = None;
  int revertTo = 0;
  XGetInputFocus(display_, &focus, &revertTo);
  return window_ && focus == window_->Id();
}

bool X11Desktop::OpenInEditor(std::string_view path) {
  return LaunchDetached("xdg-open", path);
}

}  // namespace pindrel::x11
