// The main window's keyboard rules: the focus moves through the edit boxes' tab cycle, selecting
// the text of the box it reaches, and returns to the last focused box when the window is
// activated; Esc asks the window to close; Enter does nothing. In a box, Ctrl+A selects all of
// its text and Ctrl+Backspace deletes the word before the caret. The characters Enter, Ctrl+Enter
// and Ctrl+Backspace would type (carriage return, line feed, delete) never reach a box: a
// single-line box would beep at the first two and show the third as a box that cuts the number
// short. The box's own keys (Backspace, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z) stay its own.
#include "platform/win32/edit/edit_boxes.h"
#include "platform/win32/window/main_window.h"

namespace pindrel {

namespace {

constexpr WPARAM kCarriageReturn = L'\r';
constexpr WPARAM kLineFeed = L'\n';
constexpr WPARAM kDelete = 0x7F;

bool IsDown(int key) {
  return GetKeyState(key) < 0;
}

bool IsControlShortcut() {
  return IsDown(VK_CONTROL) && !IsDown(VK_MENU);
}

bool HandleEditBoxKey(HWND box, const MSG& message) {
  if (!IsControlShortcut()) {
    return false;
  }
  switch (message.wParam) {
    case 'A':
      SelectAllText(box);
      return true;
    case VK_BACK:
      DeleteWordBeforeCaret(box);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool MainWindow::HandleDialogKey(const MSG& message) {
  if ((message.message != WM_KEYDOWN && message.message != WM_CHAR) || !Alive()) {
    return false;
  }
  const HWND window = window_.Get();
  if (message.hwnd != window && !IsChild(window, message.hwnd)) {
    return false;
  }
  const std::optional<Control> control = ControlOf(message.hwnd);
  const bool inEditBox = control && RowOf(*control).kind == ControlKind::EditBox;
  if (message.message == WM_CHAR) {
    return inEditBox && (message.wParam == kCarriageReturn || message.wParam == kLineFeed ||
                         message.wParam == kDelete);
  }
  switch (message.wParam) {
    case VK_TAB: {
      const Control current = ControlOf(GetFocus()).value_or(Control::MainWindow);
      const Control next = IsDown(VK_SHIFT) ? PreviousTabStop(current) : NextTabStop(current);
      SetFocus(HandleOf(next));
      SelectAllText(HandleOf(next));
      return true;
    }
    case VK_ESCAPE:
      SendMessageW(window, WM_CLOSE, 0, 0);
      return true;
    case VK_RETURN:
      return true;
    default:
      return inEditBox && HandleEditBoxKey(message.hwnd, message);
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

// The range boxes lie outside the window's client area, where their caret can never be seen. A box
// shows its caret as it takes the focus and then reports it; hiding that caret again stops its
// blinking, which otherwise wakes the program twice a second while it waits with the focus in
// 编辑框1, as it does from the start. The box makes a new caret each time it takes the focus.
void MainWindow::HideCaretOfUnseenBox(HWND box) const {
  RECT client = {};
  RECT place = {};
  RECT seen = {};
  GetClientRect(window_.Get(), &client);
  GetWindowRect(box, &place);
  MapWindowPoints(HWND_DESKTOP, window_.Get(), reinterpret_cast<POINT*>(&place), 2);
  if (!IntersectRect(&seen, &client, &place)) {
    HideCaret(box);
  }
}

}  // namespace pindrel
