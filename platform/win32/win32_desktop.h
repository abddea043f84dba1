// The Windows desktop behind PlatformOps: user32 for hotkeys, messages, the cursor, synthetic
// clicks, timers and the main window; kernel32 for the local time and the fatal stop. Texts cross
// this edge as UTF-16 for the W functions. Window handles are HWND values.
//
// Hotkeys act once per press, however long their key is held; keys of the window's scope are
// taken by the main window itself while it is active. The left click is the primary button's, also
// for a user who has swapped the mouse buttons; other clicks (another button, a double click, a
// held press) are StyledClicks, each held press released later by the window's one-shot timer
// while the program goes on. The click timer is a waitable timer, so short periods are kept as
// typed, and it ticks through every loop the window's thread runs. The settings file and the
// system's randomness are in settings_files.h and system_random.h. The settings menu is the
// desktop's own popup menu, which holds the mouse while it is open: a click due then closes it
// first, as the user's own click elsewhere would, and lands where it was meant to. The settings
// file opens in Notepad.
//
// It implements every operation; the drawn controls live in the files the main window names. The
// program declares no visual styles, so it has the classic look, and declares that it follows
// each monitor's scale itself: the window is drawn at its monitor's scale, and cursor positions
// are device pixels of the virtual screen, read, stored and clicked as they are.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "platform/platform_ops.h"
#include "platform/win32/input/cursor_services.h"
#include "platform/win32/input/mouse_buttons.h"
#include "platform/win32/input/styled_clicks.h"
#include "platform/win32/window/main_window.h"

namespace pindrel {

class Win32Desktop final : public PlatformOps {
 public:
  explicit Win32Desktop(HINSTANCE instance) : Win32Desktop(instance, desktopCursor_) {}
  // With another cursor than Windows' own, for tests of the coordinate path.
  Win32Desktop(HINSTANCE instance, CursorServices& cursor)
      : Win32Desktop(instance, cursor, desktopButtons_) {}
  // With other mouse buttons too, for tests of the buttons pressed and of their holds.
  Win32Desktop(HINSTANCE instance, CursorServices& cursor, ButtonServices& buttons)
      : instance_(instance), cursor_(cursor), clicks_(cursor, buttons) {}
  Win32Desktop(const Win32Desktop&) = delete;
  Win32Desktop& operator=(const Win32Desktop&) = delete;
  // A press still held is released: no button stays down after the program.
  ~Win32Desktop();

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
  bool IsMainWindowAlive() override;
  WindowHandle HandleOf(Control control) override;
  void ShowMainWindow(ShowCommand command) override;
  bool IsMainWindowVisible() override;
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
  void BeginKeyCapture() override;
  void EndKeyCapture() override;
  bool OpenInEditor(std::string_view path) override;
  std::int64_t MonotonicMs() override;
  std::string DefaultSettingsPath() override;
  std::optional<std::string> ReadFileContent(std::string_view path, bool& missing) override;
  bool ReplaceFileContent(std::string_view path, std::string_view bytes) override;
  std::uint32_t SystemRandomNumber() override;

  [[noreturn]] void EndWithFatalError(std::string_view message) override;

 private:
  HWND WindowOf(Control control) const;
  void DispatchFromLoop(const MSG& message);
  // Makes the cursor's moves and the buttons' presses and releases of `input` now, or, while the
  // settings menu holds the mouse, ends the menu and makes them once it has closed, so that they
  // reach the windows they are meant for.
  void MakeInput(std::function<void()> input);
  // Ends the press just made `holdMs` from now (nothing for 0), from the window's one-shot timer.
  void HoldPress(std::int32_t holdMs);
  void ReleaseHeldPress();

  HINSTANCE instance_;
  DesktopCursor desktopCursor_;
  DesktopButtons desktopButtons_;
  CursorServices& cursor_;
  StyledClicks clicks_;
  std::unique_ptr<MainWindow> mainWindow_;
};

}  // namespace pindrel
