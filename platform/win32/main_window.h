// The main window: borderless, 387 × 214, centred on the primary screen, with a taskbar button and
// the program icon, built hidden from the control table with its 22 controls. Each control is a
// child window whose identifier is its row number and whose window text is its text. The window
// turns its timers' ticks, the deferred destroy request and the desktop's close request into
// events, colours the edit boxes, keeps the keyboard focus among the edit boxes (Tab, Shift+Tab,
// the focus returning on activation), and is dragged by its background.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>

#include "platform/platform_ops.h"
#include "platform/win32/skin_bitmaps.h"
#include "platform/win32/skin_fonts.h"
#include "platform/win32/unique_handles.h"
#include "platform/win32/window_object.h"
#include "ui/control_table.h"

namespace pindrel {

class MainWindow final : public WindowObject {
 public:
  // The hidden window with every control; none when it cannot be created.
  static std::unique_ptr<MainWindow> Create(HINSTANCE instance, ControlEvents& events);

  bool Alive() const { return static_cast<bool>(window_); }
  // Destroys the window with its controls and timers. The object stays, to answer Alive().
  void Destroy() { window_.Reset(); }
  // The control's window (the window itself for MainWindow); none for a timer or once the window
  // is gone.
  HWND HandleOf(Control control) const;

  void StartTimer(Control timer, std::int32_t periodMs);
  void StopTimer(Control timer);

  // Keys the window takes before the focused control sees them: Tab and Shift+Tab move the focus
  // through the tab cycle, Esc asks the window to close. True when `message` was such a key.
  bool HandleDialogKey(const MSG& message);

  LRESULT OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) override;

 private:
  MainWindow(HINSTANCE instance, ControlEvents& events, SkinBitmaps skin);
  bool Build();
  bool CreateControl(const ControlRow& row);
  HWND CreateControlWindow(const ControlRow& row, const ChildPlace& place, const wchar_t* text);
  void StackControls() const;
  void ShowControls() const;

  std::optional<Control> ControlOf(HWND window) const;
  void OnTimer(WPARAM identifier);
  LRESULT OnColourEdit(HWND window, HDC dc, HWND box);
  void RememberFocusedBox();
  void FocusRememberedBox() const;

  HINSTANCE instance_;
  ControlEvents& events_;
  SkinBitmaps skin_;
  SkinFonts fonts_;
  std::array<std::unique_ptr<WindowObject>, kControlCount> objects_;
  std::array<HWND, kControlCount> controls_{};
  Control focusedBox_;
  // Last, so that the window goes first, while the objects its controls talk to still exist.
  UniqueWindow window_;
};

}  // namespace pindrel
