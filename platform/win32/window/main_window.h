// The main window: borderless, 387 × 214 at 96 dots per inch, centred on the primary screen, with a
// taskbar button and the program icon, built hidden from the control table with its 22 controls.
// Each control is a child window whose identifier is its row number and whose window text is its
// text. The window, every control's place, the fonts and the pictures follow the scale of the
// monitor the window is on: the primary one's at first, then each one it is moved to
// (WM_DPICHANGED). The window
// turns its timers' ticks, the deferred destroy request and the desktop's close request into
// events, colours the edit boxes, keeps the keyboard focus among the edit boxes (Tab, Shift+Tab,
// the focus returning on activation), gives the boxes the keys a careful dialog gives them, drops
// the repeats of held hotkeys, takes the keys that act only while it is active, and is dragged by
// its background. The click timer is a waitable timer whose expiries come as messages; the status
// timer is a SetTimer timer; a one-shot timer of the same kind as the click timer runs a task of
// the desktop's later (the release of a held press). The window asks for the settings menu and
// shows it (main_window_menu.cc), and takes keys for the program while the user gives an action
// a new one (main_window_key_capture.cc).
#pragma once

#include <windows.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_ops.h"
#include "platform/win32/input/hotkey_repeat_filter.h"
#include "platform/win32/system/unique_handles.h"
#include "platform/win32/timing/click_timer.h"
#include "platform/win32/window/skin_bitmaps.h"
#include "platform/win32/window/skin_fonts.h"
#include "platform/win32/window/window_object.h"
#include "ui/control_table.h"
#include "ui/menu.h"
#include "ui/scale.h"
#include "ui/skin/start_key_caption.h"

namespace pindrel {

// The control whose identifier (its row number) is `identifier`; none for other numbers.
std::optional<Control> ControlWithIdentifier(WPARAM identifier);

class MainWindow final : public WindowObject {
 public:
  // The hidden window with every control; none when it cannot be created.
  static std::unique_ptr<MainWindow> Create(HINSTANCE instance, ControlEvents& events);

  bool Alive() const { return static_cast<bool>(window_); }
  // Destroys the window with its controls and timers. The object stays, to answer Alive().
  void Destroy();
  // The control's window (the window itself for MainWindow); none for a timer or once the window
  // is gone.
  HWND HandleOf(Control control) const;

  void StartTimer(Control timer, std::int32_t periodMs);
  void StopTimer(Control timer);

  // Runs `task` once, `ms` from now, from whichever loop of the window's thread runs then, in
  // place of a task still waiting; the program goes on meanwhile. False, running nothing, once the
  // window is gone. A task is dropped when cancelled or when the window goes.
  bool RunOnceAfter(std::int32_t ms, std::function<void()> task);
  void CancelRunOnce();

  // A key that acts only while the window is active: its presses there, with exactly
  // `modifiers` held (kModAlt, kModControl, kModShift, kModWin), are posted to `target` as a
  // hotkey message, as a hotkey of the desktop's would be, and no control of the window sees
  // them; other programs get the key as ever. False when the combination has a key already or
  // the window is gone.
  bool AddWindowKey(HWND target, std::int32_t identifier, std::uint32_t modifiers,
                    std::uint32_t key);
  // False when no key of the window has that identifier.
  bool RemoveWindowKey(HWND target, std::int32_t identifier);
  // True when `message` is a press of a window key, taken before the focused control sees it.
  // Its first press is posted; the desktop's repeats while it is held are taken and dropped.
  bool TakeWindowKey(const MSG& message);

  // Keys the window takes before the focused control sees them: Tab and Shift+Tab move the focus
  // through the tab cycle and select the text of the box they reach, Esc asks the window to
  // close, Enter does nothing, and an edit box gets Ctrl+A and Ctrl+Backspace. True when
  // `message` was such a key, or a character the boxes must not receive.
  bool HandleDialogKey(const MSG& message);

  // True when `message` is a hotkey message repeated by the desktop while the key stays held,
  // which the program must not see. Only the first press of a held key gets through.
  bool IsRepeatedHotkey(const MSG& message);

  // Keys being taken: from BeginKeyCapture until EndKeyCapture, each press in the window or any of
  // its controls raises KeyCaptured with the modifiers held and its key, a lone modifier and a
  // press held from before excepted, and nothing else sees it, its characters or its release.
  void BeginKeyCapture();
  void EndKeyCapture();
  // True when `message` is a key message the window takes for that: any key message of its own
  // while keys are being taken, and the repeats and the release of a press it took.
  bool TakeCapturedKey(const MSG& message);
  // A key event from below the hotkeys of every program, while the window is the active one: true
  // when the window takes it from them (a press, other than a lone modifier, while keys are being
  // taken), to report it through its own loop.
  bool TakeKeyBelowHotkeys(WPARAM event, const KBDLLHOOKSTRUCT& key);

  // True when `message` is a press of Shift+F10 or of the Menu key in the window or any of its
  // controls: it raises MenuRequest at the client area's top-left corner, and the press's repeats
  // and release are taken too, so that no edit box shows its own menu.
  bool TakeMenuKey(const MSG& message);

  // Every message the program's loop takes before translating and dispatching it: the repeats of
  // held hotkeys, keys being taken, the window's own keys, the menu keys and the dialog keys.
  bool TakeFromLoop(const MSG& message);
  // The messages the desktop's menu loop leaves to the window while the settings menu is open:
  // the repeats of held hotkeys and the window's own keys, which act as they do outside the menu.
  bool TakeFromMenuLoop(const MSG& message);
  // The main window whose window or control `window` is; none for any other window.
  static MainWindow* OfWindow(HWND window);

  // Shows `menu` with its top-left corner at the screen point `at` (moved by the desktop to lie
  // on that monitor) and returns once it has closed, having raised MenuClosed with the chosen
  // item's command or 0, unless the window went meanwhile. The window's timers, hotkeys and
  // messages go on through the desktop's menu loop.
  void OpenMenu(const Menu& menu, Point at);
  // Whether the settings menu is open. Its loop then holds the mouse: a click made meanwhile would
  // reach the menu, closing it and getting lost, or choosing an item, and never the window it was
  // meant for.
  bool MenuOpen() const { return menuOpen_; }
  // Ends the open menu and runs `task` once its loop has let go of the mouse, before the menu's
  // closing is reported.
  void RunAfterMenu(std::function<void()> task);

  LRESULT OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) override;

  Scale CurrentScale() const { return scale_; }

  // Redraws the start button's pictures naming `keyName` (an empty name: none) in place of F9, at
  // this scale and every one the window takes later.
  void SetStartKeyCaption(std::string_view keyName);

 private:
  // Identifier of the window's own SetTimer timer, apart from the controls' row numbers.
  static constexpr UINT_PTR kHeldKeyWatch = 0x7002;
  // The click timer's expiry: a private message apart from those the program uses.
  static constexpr UINT kClickTimerExpiry = WM_APP + 0x100;
  // The one-shot timer's expiry, and its SetTimer identifier where no waitable timer could be set.
  static constexpr UINT kOnceTimerExpiry = WM_APP + 0x101;
  static constexpr UINT_PTR kOnceTimer = 0x7003;
  // The desktop sets this bit of a key message's second parameter when the key was already down:
  // the message repeats a press held.
  static constexpr LPARAM kKeyWasDown = 1 << 30;
  // A press taken below the hotkeys: its key and the modifiers down with it.
  static constexpr UINT kKeyBelowHotkeys = WM_APP + 0x102;

  struct WindowKey {
    HWND target;
    std::int32_t identifier;
    std::uint32_t modifiers;
    std::uint32_t key;
  };

  MainWindow(HINSTANCE instance, ControlEvents& events, Scale scale, SkinBitmaps skin);
  bool Build();
  // Takes the scale of the monitor the window has moved to, and the place the desktop suggests.
  void ChangeScale(Scale scale, const RECT& suggested);
  void PlaceControls() const;
  bool CreateControl(const ControlRow& row);
  HWND CreateControlWindow(const ControlRow& row, const ChildPlace& place, const wchar_t* text);
  void StackControls() const;
  void ShowControls() const;

  std::optional<Control> ControlOf(HWND window) const;
  bool IsOwnWindow(HWND window) const;
  LRESULT OnContextMenu(HWND window, HWND clicked, LPARAM point);
  void RequestMenu(POINT at);
  void OnKeyBelowHotkeys(WPARAM key, LPARAM modifiers);
  void OnTimer(WPARAM identifier);
  void OnClickTimerExpiry();
  void OnOnceTimerExpiry();
  void RunTaskDue();
  void WatchHeldKeys();
  LRESULT OnColourEdit(HWND window, HDC dc, HWND box);
  void RememberFocusedBox();
  void FocusRememberedBox() const;
  void HideCaretOfUnseenBox(HWND box) const;

  HINSTANCE instance_;
  ControlEvents& events_;
  Scale scale_;
  std::string startKey_{kPicturedStartKey};
  SkinBitmaps skin_;
  SkinFonts fonts_;
  std::array<std::unique_ptr<WindowObject>, kControlCount> objects_;
  std::array<HWND, kControlCount> controls_{};
  Control focusedBox_;
  TimerServices timerServices_;
  ClickTimer clickTimer_{timerServices_, kClickTimerExpiry};
  ClickTimer onceTimer_{timerServices_, kOnceTimerExpiry};
  std::function<void()> taskDue_;
  HotkeyRepeatFilter hotkeyRepeats_;
  std::vector<WindowKey> windowKeys_;
  bool capturingKeys_ = false;
  // The keys whose presses the window took, by virtual-key code, until their release.
  std::bitset<256> takenKeys_;
  // While keys are being taken: the hook below the hotkeys, and the keys it has seen go down and
  // not yet up, so that it tells a held key's repeats from a new press.
  UniqueHook keyboardHook_;
  std::bitset<256> keysDownBelowHotkeys_;
  bool menuOpen_ = false;
  std::vector<std::function<void()>> afterMenu_;
  // Last, so that the window goes first, while the objects its controls talk to still exist.
  UniqueWindow window_;
};

}  // namespace pindrel
