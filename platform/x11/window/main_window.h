// The main window on the X server: a normal top-level window without decorations, of fixed size,
// with a taskbar entry, its title and icon, and one InputOnly child per control at the control's
// place (the out-of-sight ones too). The children take no input of their own, so every pointer
// event reaches the top-level window; they exist so that other programs can find each control by
// its _PINDREL_CONTROL property and read its text from its _NET_WM_NAME, and to give each control
// its mouse pointer.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform_ops.h"
#include "platform/x11/edit/user_time.h"
#include "platform/x11/session/atoms.h"
#include "platform/x11/session/x_resources.h"
#include "ui/control.h"
#include "ui/geometry.h"
#include "ui/scale.h"

namespace pindrel::x11 {

inline constexpr unsigned long kMainWindowEvents =
    ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
    PointerMotionMask | EnterWindowMask | LeaveWindowMask | FocusChangeMask | StructureNotifyMask |
    PropertyChangeMask;

class MainWindow {
 public:
  // Created unmapped at `origin` (root coordinates), with every control's child window.
  MainWindow(Display* display, const Atoms& atoms, Point origin, Scale scale);

  Window Id() const { return window_.Get(); }
  // Gives the window its icon; a window manager that shows it picks up the change at any time.
  void SetIcon();
  // Gives each control its mouse pointer: the text beam over edit boxes, the hand over buttons.
  void SetControlPointers();
  // The text other programs read for the control (the title for the window itself, in
  // _NET_WM_NAME, which window managers read today).
  void PublishText(Control control, std::string_view text);
  // Writes the title in the locale's own text to WM_NAME too, for window managers of old, from
  // now on with each change. The conversion loads Xlib's locale, so it waits for the first frame.
  void PublishLocaleTitle();

  // A key or button press, a hotkey's too, at the server time `time`: the window manager learns of
  // it in _NET_WM_USER_TIME, and the next activation asks with this time.
  void NoteUserInput(Time time);
  void Show(ShowCommand command);
  // Shown in any state, minimised too, until hidden.
  bool IsShown() const { return shown_; }
  // The window has been mapped: a pending activation can take place now.
  void OnMapped();
  // Whether the running window manager announces `feature` in _NET_SUPPORTED.
  bool WindowManagerSupports(Atom feature) const;
  // Keeps the window above the other windows, or lets it go back among them. A window manager
  // reads the wish from _NET_WM_STATE when the window is mapped (every time: it drops the state of
  // a window hidden meanwhile), and takes it as a request while the window is mapped. Without a
  // window manager nothing stacks the windows, and the wish changes nothing.
  void SetTopmost(bool topmost);

 private:
  void CreateControlWindows(Scale scale);
  void MapAs(int initialState);
  void Activate();
  void AskForMaximised();
  void WriteInitialAbove();
  void PublishUserTime();
  void SetLocaleTitle();

  Display* display_;
  const Atoms& atoms_;
  OwnedWindow window_;
  std::array<OwnedWindow, kControlCount> controls_;
  OwnedCursor textPointer_;
  OwnedCursor handPointer_;
  LatestUserTime userTime_;
  std::string title_;
  bool localeTitleOn_ = false;
  bool shown_ = false;
  bool focusOnMap_ = false;
  bool topmost_ = false;
};

}  // namespace pindrel::x11
