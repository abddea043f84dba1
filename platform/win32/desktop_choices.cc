// The Windows desktop's side of the user's choices: other buttons, double clicks and held
// presses, the monitor under a point, keys of the window's scope, the window above others, the
// start button's key caption, the settings file, the clock and the system's randomness.
#include "platform/win32/system/settings_files.h"
#include "platform/win32/system/system_random.h"
#include "platform/win32/win32_desktop.h"

namespace pindrel {

void Win32Desktop::ClickAt(Point at, const ClickStyle& style) {
  if (style == ClickStyle{}) {
    return LeftClickAt(at);
  }
  MakeInput([this, at, style] {
    ReleaseHeldPress();
    HoldPress(clicks_.Click({at.x, at.y}, style));
  });
}

// With no window to time the release, the press is released at once.
void Win32Desktop::HoldPress(std::int32_t holdMs) {
  if (holdMs <= 0) {
    return;
  }
  if (!mainWindow_ || !mainWindow_->RunOnceAfter(holdMs, [this] {
        MakeInput([this] { HoldPress(clicks_.EndHold()); });
      })) {
    clicks_.ReleaseHeld();
  }
}

void Win32Desktop::ReleaseHeldPress() {
  if (!clicks_.Holding()) {
    return;
  }
  if (mainWindow_) {
    mainWindow_->CancelRunOnce();
  }
  clicks_.ReleaseHeld();
}

std::optional<Rect> Win32Desktop::MonitorAt(Point at) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(MonitorFromPoint({at.x, at.y}, MONITOR_DEFAULTTONEAREST), &info)) {
    return std::nullopt;
  }
  const RECT& place = info.rcMonitor;
  return Rect{place.left, place.top, place.right - place.left, place.bottom - place.top};
}

bool Win32Desktop::RegisterWindowKey(WindowHandle window, std::int32_t identifier,
                                     std::uint32_t modifiers, std::uint32_t key) {
  return mainWindow_ && mainWindow_->AddWindowKey(reinterpret_cast<HWND>(window.value), identifier,
                                                  modifiers, key);
}

void Win32Desktop::SetTopmost(bool topmost) {
  if (const HWND window = WindowOf(Control::MainWindow)) {
    SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void Win32Desktop::SetStartKeyCaption(std::string_view keyName) {
  if (mainWindow_) {
    mainWindow_->SetStartKeyCaption(keyName);
  }
}

std::int64_t Win32Desktop::MonotonicMs() {
  return static_cast<std::int64_t>(GetTickCount64());
}

std::string Win32Desktop::DefaultSettingsPath() {
  return SettingsPathOfProgram();
}

std::optional<std::string> Win32Desktop::ReadFileContent(std::string_view path, bool& missing) {
  return ReadWholeFile(path, missing);
}

bool Win32Desktop::ReplaceFileContent(std::string_view path, std::string_view bytes) {
  return ReplaceWholeFile(path, bytes);
}

std::uint32_t Win32Desktop::SystemRandomNumber() {
  return SystemRandom();
}

}  // namespace pindrel
