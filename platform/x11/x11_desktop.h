// The X11 desktop behind PlatformOps. Start reading at RunMessageLoop(): one wait on the X
// connection and the timers' descriptors (a DescriptorWait); X events are handled as they come
// (hotkeys become posted hotkey messages, mouse and keys drive the picture buttons, the edit boxes
// and the window drag), and the program's posted messages are dispatched one at a time between
// them.
//
// The window is drawn at the desktop's scale: its size, its controls' places, fonts and pictures
// are the control table's at that scale. Root-window coordinates (the cursor, the clicks, the
// window's place on the screen) are the server's device pixels at any scale.
//
// Implements every operation of PlatformOps. The edit boxes, their keys, mouse, focus, clipboard
// and input method are EditBoxes'; the clicks of other buttons, double clicks and held presses
// are XTestClicks'; the keys that act only in the window are WindowKeys'; the settings menu is a
// PopupMenu, which gets the events of its windows while it is open. In a Wayland session the
// desktop's own services make the clicks, take the global keys and report the cursor as soon as
// each of them works (desktop_wayland.cc). Does not show an error box (the fatal message goes to
// stderr).
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_ops.h"
#include "platform/x11/edit/edit_boxes.h"
#include "platform/x11/input/descriptor_wait.h"
#include "platform/x11/input/hotkey_grabs.h"
#include "platform/x11/input/key_repeat_filter.h"
#include "platform/x11/input/monitor_query.h"
#include "platform/x11/input/periodic_timers.h"
#include "platform/x11/input/pointer_watch.h"
#include "platform/x11/input/screen_coordinates.h"
#include "platform/x11/input/window_keys.h"
#include "platform/x11/input/xtest_clicks.h"
#include "platform/x11/menu/popup_menu.h"
#include "platform/x11/session/atoms.h"
#include "platform/x11/session/quit_signals.h"
#include "platform/x11/session/startup_loads.h"
#include "platform/x11/session/wall_clock.h"
#include "platform/x11/session/x_resources.h"
#include "platform/x11/wayland/key_handoff.h"
#include "platform/x11/wayland/wayland_services.h"
#include "platform/x11/window/button_input.h"
#include "platform/x11/window/main_window.h"
#include "platform/x11/window/message_model.h"
#include "platform/x11/window/window_drag.h"
#include "platform/x11/window/window_painter.h"

namespace pindrel::x11 {

class X11Desktop final : public PlatformOps,
                         private WindowLook,
                         private EditBoxHost,
                         private PressService {
 public:
  // `display` and `loads` must outlive the desktop; XTest must be present. `services`: the
  // desktop's own services in a Wayland session, or none; `noticeEnd`: the Wayland notice that
  // waits to be told what they do (TellWhatWorks), or -1.
  X11Desktop(Display* display, StartupLoads& loads, Scale scale,
             std::unique_ptr<WaylandServices> services, int noticeEnd);
  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;
  ~X11Desktop();

  std::optional<Point> CursorPosition() override;
  void LeftClickAt(Point at) override;
  bool RegisterGlobalHotkey(WindowHandle window, std::int32_t identifier, std::uint32_t modifiers,
                            std::uint32_t key) override;
  bool UnregisterGlobalHotkey(WindowHandle window, std::int32_t identifier) override;
  void PostToWindow(WindowHandle window, const Message& message) override;
  MessageResult SendToWindow(WindowHandle window, const Message& message) override;
  ProcedureRef InstallWindowProcedure(WindowHandle window, WindowProcedure& procedure) override;
  void RestoreWindowProcedure(WindowHandle window, ProcedureRef previous) override;
  MessageResult CallPreviousProcedure(ProcedureRef previous, WindowHandle window,
                                      const Message& message) override;
  int RunMessageLoop() override;
  void PostQuit(int exitCode) override;
  bool CreateMainWindow(ControlEvents& events) override;
  void DestroyMainWindow() override;
  bool IsMainWindowAlive() override { return window_ != nullptr; }
  WindowHandle HandleOf(Control control) override { return HandleOfControl(control); }
  void ShowMainWindow(ShowCommand command) override;
  bool IsMainWindowVisible() override { return window_ && window_->IsShown(); }
  std::string ReadControlText(Control control) override;
  void WriteControlText(Control control, std::string_view text) override;
  void StartTimer(Control timer, std::int32_t periodMs) override;
  void StopTimer(Control timer) override;
  LocalTime ReadLocalTime() override;
  void ClickAt(Point at, const ClickStyle& style) override;
  std::optional<Rect> MonitorAt(Point at) override;
  bool RegisterWindowKey(WindowHandle window, std::int32_t identifier, std::uint32_t modifiers,
                         std::uint32_t key) override;
  void SetTopmost(bool topmost) override;
  void SetStartKeyCaption(std::string_view keyName) override;
  void OpenMenu(const Menu& menu, Point at) override;
  void BeginKeyCapture() override { capturingKeys_ = true; }
  void EndKeyCapture() override { capturingKeys_ = false; }
  bool OpenInEditor(std::string_view path) override;
  std::int64_t MonotonicMs() override;
  std::string DefaultSettingsPath() override;
  std::optional<std::string> ReadFileContent(std::string_view path, bool& missing) override;
  bool ReplaceFileContent(std::string_view path, std::string_view bytes) override;
  std::uint32_t SystemRandomNumber() override;
  [[noreturn]] void EndWithFatalError(std::string_view message) override;

 private:
  // The main window's own message that reports the menu's closing: first, the chosen command.
  static constexpr std::uint32_t kMenuClosedMessage = 0x8076;

  // WindowLook.
  ButtonLook LookOf(Control button) const override { return buttons_.LookOf(button); }
  std::string_view LabelText(Control label) const override;
  const LineEdit& EditOf(Control box) const override { return boxes_.Of(box); }
  bool ShowsFocus(Control box) const override { return boxes_.ShowsFocus(box); }

  // EditBoxHost.
  Window BoxWindow() const override;
  Rect TextArea(Control box) const override;
  int TextWidth(Control box, std::string_view text) const override;
  void Repaint(Control control) override;
  void PublishText(Control box, std::string_view text) override;

  // PressService.
  bool CanPress() const override;
  void Press(Point at, MouseButton button, bool down) override;

  // A global key as the desktop's service binds it (desktop_wayland.cc).
  struct ServiceKey {
    WindowHandle owner;
    std::int32_t identifier;
    std::uint32_t modifiers;
    std::uint32_t key;
  };
  std::optional<Point> ServiceCursor() const;
  void NoteServiceKey(WindowHandle window, std::int32_t identifier, std::uint32_t modifiers,
                      std::uint32_t key);
  void ForgetServiceKey(std::int32_t identifier);
  void BindServiceKeys();
  void TakeServiceEvents();
  int ServicesTimeoutMs() const;
  void ListenForHandedKeys();
  void FollowPermissionQuestion(ServiceState clicks);
  WaylandAbilities WithGnomeShortcuts(WaylandAbilities abilities) const;
  bool PressHandedKey(std::string_view key);
  void PressServiceKey(const ServiceKey& key);
  std::string GlobalKeyNames() const;

  MessageResult OwnProcedure(WindowHandle window, const Message& message);
  void PostCloseRequest();
  void WaitForInput();
  void FlushRequests();
  void HandleQueuedEvents();
  std::optional<Point> QueryPointer() const;
  void ForgetUnwatchedPointer();
  void HandleEvent(XEvent& event);
  void OnKeyPress(XKeyEvent& event);
  KeyboardLayout KeyboardNow() const;
  void OnButtonPress(const XButtonEvent& event);
  void OnButtonRelease(const XButtonEvent& event);
  void OnMotion(const XMotionEvent& event);
  void ApplyButtonChanges(const std::vector<ButtonChange>& changes);
  Point RootOf(Point screen) const;
  void CompleteSetUp();
  void ForgetTimer(Control timer);

  // The settings menu and the keys taken for it (desktop_menu.cc).
  void RequestMenu(Point rootAt);
  bool RequestsMenuByKey(const XKeyEvent& event) const;
  void OnMenuEvent(XEvent& event);
  void PassMenuKeyOn(XKeyEvent& event);
  void CloseMenu(std::int32_t command);
  void LetClickPassMenu();
  void RetakeMenuPointer();
  void NoteReleasesAfterMenu();
  int ReleaseCheckInMs() const;
  bool TakesKey(const XKeyEvent& event);
  bool WindowHasFocus() const;

  Display* display_;
  StartupLoads& loads_;
  Scale scale_;
  Window root_;
  Atoms atoms_;
  MonitorChanges monitorChanges_;
  ScreenLayout screenLayout_;
  MessageModel messages_;
  TimerTable timers_;
  HotkeyGrabs hotkeys_;
  WindowKeys windowKeys_;
  XTestClicks clicks_;
  QuitSignals quitSignals_;
  DescriptorWait wait_;
  std::vector<pollfd> waitEntries_;    // kept between waits, so that a wait allocates nothing
  std::vector<TimerExpiry> expiries_;  // likewise
  ControlEvents* events_ = nullptr;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<WindowPainter> painter_;

  std::array<std::string, kControlCount + 1> labelTexts_;
  EditBoxes boxes_;
  ButtonInput buttons_;
  WindowDrag drag_;
  bool setUpPending_ = false;
  bool keyboardChanged_ = false;
  WallClock clock_;
  std::unique_ptr<PointerWatch> pointerWatch_;
  std::optional<std::optional<Point>> pointerReading_;
  unsigned long flushedUpTo_ = 0;
  std::unique_ptr<PopupMenu> menu_;
  std::vector<std::uint8_t> keysDownInMenu_;  // pressed while the menu held the keyboard
  std::vector<std::uint8_t> releasesToNote_;  // still down when the menu closed
  bool capturingKeys_ = false;
  KeyRepeatFilter capturedRepeats_;
  std::unique_ptr<WaylandServices> services_;
  std::vector<ServiceKey> serviceKeys_;
  int noticeEnd_;
  std::unique_ptr<KeyHandoff> handoff_;
  std::optional<std::string> textBeforeQuestion_;  // 提示标签3's, while GNOME asks the user
  bool serviceKeysChanged_ = false;
};

}  // namespace pindrel::x11
