// PlatformOps: the one interface through which the program reaches the desktop. It names no
// desktop type: windows are opaque handles, texts are UTF-8, key codes and modifier flags use the
// Windows numbering, and a backend translates them to its own. The backend reports what happens
// on the desktop through ControlEvents, and calls the program's code nowhere else.
//
// Sections: cursor and clicks, hotkeys, messages and window procedures, window and controls,
// the settings menu and taking keys, timers, clock, files and the system's randomness, fatal stop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/control.h"
#include "ui/geometry.h"
#include "ui/menu.h"
#include "values/local_clock.h"

namespace pindrel {

struct WindowHandle {
  std::uintptr_t value = 0;
  friend bool operator==(const WindowHandle&, const WindowHandle&) = default;
};

// A window message: its number and two parameters.
struct Message {
  std::uint32_t id = 0;
  std::uintptr_t first = 0;
  std::intptr_t second = 0;
};

using MessageResult = std::intptr_t;

// Message numbers the program and the backends agree on.
inline constexpr std::uint32_t kHotkeyMessage = 0x0312;    // first: the hotkey identifier
inline constexpr std::uint32_t kDestroyRequest = 0x8001;   // the window's deferred destroy
inline constexpr std::uint32_t kFeedbackMessage = 0x8075;  // first: hotkey identifier, second: 0

// Modifier flags of a global hotkey.
inline constexpr std::uint32_t kModAlt = 1;
inline constexpr std::uint32_t kModControl = 2;
inline constexpr std::uint32_t kModShift = 4;
inline constexpr std::uint32_t kModWin = 8;  // the Windows key; Super on X11

// Virtual-key codes of the keys the program registers.
namespace vk {
inline constexpr std::uint32_t kEscape = 27;
inline constexpr std::uint32_t kF4 = 115;
inline constexpr std::uint32_t kF7 = 118;
inline constexpr std::uint32_t kF8 = 119;
inline constexpr std::uint32_t kF9 = 120;
}  // namespace vk

// A window procedure written by the program, installed on a window in place of its current one.
class WindowProcedure {
 public:
  virtual MessageResult OnMessage(WindowHandle window, const Message& message) = 0;

 protected:
  ~WindowProcedure() = default;
};

// An opaque reference to whatever procedure a window had before one was installed.
struct ProcedureRef {
  std::uintptr_t value = 0;
  friend bool operator==(const ProcedureRef&, const ProcedureRef&) = default;
};

// What happens on the desktop, reported to the program. Feedback carries the two values of the
// feedback message; other events carry zeros.
class ControlEvents {
 public:
  virtual void OnEvent(Control control, ControlEvent event, std::int32_t first,
                       std::int32_t second) = 0;

 protected:
  ~ControlEvents() = default;
};

enum class MouseButton : std::uint8_t { Primary, Secondary, Middle };

// How a click is made. The default is the left click: the primary button pressed and released at
// once, one time.
struct ClickStyle {
  MouseButton button = MouseButton::Primary;  // primary and secondary follow swapped buttons
  bool doubleClick = false;  // two clicks at the point, well inside the double-click time
  std::int32_t holdMs = 0;   // how long each press is held before its release
  friend bool operator==(const ClickStyle&, const ClickStyle&) = default;
};

// Where a key acts: anywhere on the desktop, taken from every other program, or only while the
// program's window is active, never taken from the others.
enum class KeyScope : std::uint8_t { Desktop, Window };

enum class ShowCommand : std::uint8_t {
  Hide,           // hidden, its taskbar button too
  Show,           // in its current size and place, activated
  ShowMinimised,  // shown minimised and activated
  Minimise,       // minimised; the next top-level window is activated
  Maximise,
};

class PlatformOps : public LocalClock {
 public:
  // Cursor and clicks. Screen pixels with the origin at the primary screen's top-left corner.
  // No position when the desktop cannot report one (a locked screen, for instance).
  virtual std::optional<Point> CursorPosition() = 0;
  // Moves the cursor to `at`, where it stays, then presses and at once releases the left button.
  virtual void LeftClickAt(Point at) = 0;
  // Moves the cursor to `at` and clicks there as `style` says. A held press is released later,
  // while the program goes on; a click that comes before an earlier press has been released
  // releases that one first. The default style clicks as LeftClickAt does.
  virtual void ClickAt(Point at, const ClickStyle& style) = 0;
  // The place of the monitor that holds `at`, or of the one nearest to it; none when the desktop
  // cannot tell.
  virtual std::optional<Rect> MonitorAt(Point at) = 0;

  // Hotkeys: presses of the key anywhere on the desktop are posted to `window` as kHotkeyMessage.
  // False when the desktop refuses (another program holds the combination, for instance).
  virtual bool RegisterGlobalHotkey(WindowHandle window, std::int32_t identifier,
                                    std::uint32_t modifiers, std::uint32_t key) = 0;
  virtual bool UnregisterGlobalHotkey(WindowHandle window, std::int32_t identifier) = 0;
  // A key that acts only while the main window is active: its presses are posted to `window` as
  // kHotkeyMessage, like a global hotkey's, and reach no other program's window. False when the
  // desktop has no such key.
  virtual bool RegisterWindowKey(WindowHandle window, std::int32_t identifier,
                                 std::uint32_t modifiers, std::uint32_t key) = 0;

  // Messages and window procedures. A send runs the receiver's procedure before it returns.
  virtual void PostToWindow(WindowHandle window, const Message& message) = 0;
  virtual MessageResult SendToWindow(WindowHandle window, const Message& message) = 0;
  virtual ProcedureRef InstallWindowProcedure(WindowHandle window, WindowProcedure& procedure) = 0;
  virtual void RestoreWindowProcedure(WindowHandle window, ProcedureRef previous) = 0;
  virtual MessageResult CallPreviousProcedure(ProcedureRef previous, WindowHandle window,
                                              const Message& message) = 0;
  // Takes and dispatches one message at a time, waiting while there is none, until it retrieves
  // the quit request; returns the request's exit code.
  virtual int RunMessageLoop() = 0;
  virtual void PostQuit(int exitCode) = 0;

  // Window and controls. CreateMainWindow builds the hidden window, centred on the primary screen,
  // with every control of the control table; false when the window cannot be created.
  virtual bool CreateMainWindow(ControlEvents& events) = 0;
  // Destroys the window with all its controls and their timers; pending messages to them lapse.
  virtual void DestroyMainWindow() = 0;
  virtual bool IsMainWindowAlive() = 0;
  virtual WindowHandle HandleOf(Control control) = 0;
  virtual void ShowMainWindow(ShowCommand command) = 0;
  virtual bool IsMainWindowVisible() = 0;
  virtual std::string ReadControlText(Control control) = 0;
  virtual void WriteControlText(Control control, std::string_view text) = 0;
  // Keeps the window above other windows, or lets it go back among them.
  virtual void SetTopmost(bool topmost) = 0;
  // Shows "(NAME)" for `keyName` ("Ctrl+F9") under 启动 on the start button in place of "(F9)", in
  // each of its looks and at whatever scale the window has now or takes later; an empty name
  // leaves the button with 启动 alone, and "F9" gives it back its own pictures. At start the
  // program calls it only when the start key is not F9.
  virtual void SetStartKeyCaption(std::string_view keyName) = 0;

  // The settings menu. The desktop raises MenuRequest on the main window for a right-click on it
  // anywhere but in an edit box (at the pointer), and for Shift+F10 or the Menu key while it is
  // active (at the top-left corner of its client area). OpenMenu shows `menu` with its top-left
  // corner at `at`, moved as needed to lie whole on the monitor that holds `at`, in the window's
  // scale. It returns at once or when the menu closes, as the desktop does it; either way the
  // closing raises MenuClosed once, with the chosen item's command or 0. While the menu is open,
  // timers, hotkeys and every other event go on, and Esc closes the menu.
  virtual void OpenMenu(const Menu& menu, Point at) = 0;
  // From BeginKeyCapture until EndKeyCapture each key pressed while the window is active, other
  // than a lone modifier, raises KeyCaptured on the main window with the modifiers held and its
  // virtual-key code, and does nothing else: it edits no box and closes nothing, Esc included.
  virtual void BeginKeyCapture() = 0;
  virtual void EndKeyCapture() = 0;
  // Opens the file in the system's text editor (Notepad on Windows, the desktop's editor through
  // xdg-open on Linux) and returns without waiting for it. False when no editor could be started.
  virtual bool OpenInEditor(std::string_view path) = 0;

  // Timers: a running timer raises the Periodic event of its control every `periodMs`, the first
  // time `periodMs` after the start, through the message loop, never more than one waiting.
  virtual void StartTimer(Control timer, std::int32_t periodMs) = 0;
  virtual void StopTimer(Control timer) = 0;

  // A clock that only goes forward, in milliseconds from some fixed moment.
  virtual std::int64_t MonotonicMs() = 0;

  // Files, named by UTF-8 paths. The settings file's place when none is named: on Linux
  // $XDG_CONFIG_HOME/pindrel/pindrel.conf (~/.config/... without it); on Windows pindrel.ini beside
  // the program when that file exists, else %APPDATA%\Pindrel\pindrel.ini. Empty when the
  // desktop cannot tell.
  virtual std::string DefaultSettingsPath() = 0;
  // The file's bytes; none when it does not exist or cannot be read (`missing` tells which).
  virtual std::optional<std::string> ReadFileContent(std::string_view path, bool& missing) = 0;
  // Replaces the file's content at once and whole: a temporary file in the same folder (made
  // when missing), written, flushed and renamed over the old file, so that a reader, another copy
  // of the program or a power cut never sees a torn file. False, with the old file as it was,
  // when that fails.
  virtual bool ReplaceFileContent(std::string_view path, std::string_view bytes) = 0;
  // A number from the system's random source, for a seed that differs at every start.
  virtual std::uint32_t SystemRandomNumber() = 0;

  // Fatal stop: shows `message` in an error box and ends the process with exit code -1.
  [[noreturn]] virtual void EndWithFatalError(std::string_view message) = 0;

 protected:
  ~PlatformOps() = default;
};

}  // namespace pindrel
