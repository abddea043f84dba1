// The main window's keyboard rules: the focus moves through the edit boxes' tab cycle, returns to
// the last focused box when the window is activated, and Esc asks the window to close.
#include "platform/win32/main_window.h"

namespace pindrel {

bool MainWindow::HandleDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || !Alive()) {
    return false;
  }
  const HWND window = window_.Get();
  if (message.hwnd != window && !IsChild(window, message.hwnd)) {
    return false;
  }
  switch (message.wParam) {
    case VK_TAB: {
      const Control current = ControlOf(GetFocus()).value_or(Control::MainWindow);
      const bool backwards = GetKeyState(VK_SHIFT) < 0;
      SetFocus(HandleOf(backwards ? PreviousTabStop(current) : NextTabStop(current)));
      return true;
    }
    case VK_ESCAPE:
      SendMessageW(window, WM_CLOSE, 0, 0);
      return true;
    default:
      return false;
  }
}

void MainWindow::RememberFocusedBox() {
  const std::optional<Control> focused = ControlOf(GetFocus());
  if (focused && RowOf(*focused).tabStop) {
    focusedBox_ = *focused;
  }
}

void MainWindow::FocusRememberedBox() const {
  SetFocus(HandleOf(focusedBox_));
}

}  // namespace pindrel
