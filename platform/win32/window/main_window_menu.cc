// The settings menu of the main window. A right-click on the window or on any control of its but
// the edit boxes (which keep their own editing menu) asks for it at the pointer, through the
// desktop's WM_CONTEXTMENU; Shift+F10 and the Menu key ask for it at the client area's top-left
// corner wherever the focus is, taken from the loop before an edit box turns them into its own
// menu. The menu is the desktop's popup menu, tracked by the desktop's own modal loop: posted
// messages, timers and hotkeys are dispatched from there as from the program's loop, and a message
// filter hook, in place for the menu's time, gives that loop the window's filter of held hotkeys
// and its own keys. Whatever the program does meanwhile, the window may be gone when the menu
// closes; it then raises nothing more. Input the program makes while the menu is open waits for
// the menu to give way (see Win32Desktop).
#include <windowsx.h>

#include <string_view>
#include <utility>

#include "platform/win32/input/modifier_keys.h"
#include "platform/win32/window/main_window.h"
#include "platform/win32/window/popup_menu.h"
#include "platform/win32/window/window_classes.h"

namespace pindrel {

namespace {

// The window's filter in the menu's loop: a message it takes is removed from the queue there.
LRESULT CALLBACK MenuLoopFilter(int code, WPARAM first, LPARAM second) {
  if (code == MSGF_MENU) {
    const MSG& message = *reinterpret_cast<const MSG*>(second);
    MainWindow* const window = MainWindow::OfWindow(message.hwnd);
    if (window != nullptr && window->TakeFromMenuLoop(message)) {
      return TRUE;
    }
  }
  return CallNextHookEx(nullptr, code, first, second);
}

}  // namespace

// The window must be this thread's: the object's address means nothing in another process.
MainWindow* MainWindow::OfWindow(HWND window) {
  const HWND root = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
  wchar_t className[64] = {};
  if (root == nullptr || GetWindowThreadProcessId(root, nullptr) != GetCurrentThreadId() ||
      GetClassNameW(root, className, 64) == 0 || std::wstring_view(className) != kMainWindowClass) {
    return nullptr;
  }
  auto* const object = reinterpret_cast<WindowObject*>(GetWindowLongPtrW(root, GWLP_USERDATA));
  return static_cast<MainWindow*>(object);
}

bool MainWindow::TakeFromMenuLoop(const MSG& message) {
  return IsRepeatedHotkey(message) || TakeWindowKey(message);
}

// The desktop closes a popup menu on a click elsewhere only while its owner is the foreground
// window; the empty message after it lets the desktop switch to another program at once.
void MainWindow::OpenMenu(const Menu& menu, Point at) {
  if (!Alive()) {
    return;
  }
  const HWND owner = window_.Get();
  std::int32_t chosen = 0;
  if (const UniqueMenu popup = BuildPopupMenu(menu)) {
    SetForegroundWindow(owner);
    const bool outerMenu = std::exchange(menuOpen_, true);
    {
      const UniqueHook filter(
          SetWindowsHookExW(WH_MSGFILTER, MenuLoopFilter, nullptr, GetCurrentThreadId()));
      chosen = TrackPopupMenuEx(popup.Get(),
                                TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                at.x, at.y, owner, nullptr);
    }
    menuOpen_ = outerMenu;
  }
  for (const std::function<void()>& task : std::exchange(afterMenu_, {})) {
    task();
  }
  if (!Alive() || window_.Get() != owner) {
    return;
  }
  PostMessageW(owner, WM_NULL, 0, 0);
  events_.OnEvent(Control::MainWindow, ControlEvent::MenuClosed, chosen, 0);
}

void MainWindow::RunAfterMenu(std::function<void()> task) {
  afterMenu_.push_back(std::move(task));
  EndMenu();
}

void MainWindow::RequestMenu(POINT at) {
  events_.OnEvent(Control::MainWindow, ControlEvent::MenuRequest, at.x, at.y);
}

// A request from the keyboard has no point (both coordinates -1): the menu opens at the client
// area's top-left corner.
LRESULT MainWindow::OnContextMenu(HWND window, HWND clicked, LPARAM point) {
  const std::optional<Control> control = ControlOf(clicked);
  if (control && RowOf(*control).kind == ControlKind::EditBox) {
    return DefWindowProcW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(clicked), point);
  }
  POINT at = {GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  if (at.x == -1 && at.y == -1) {
    at = {0, 0};
    ClientToScreen(window, &at);
  }
  RequestMenu(at);
  return 0;
}

bool MainWindow::TakeMenuKey(const MSG& message) {
  if ((message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) ||
      !IsOwnWindow(message.hwnd)) {
    return false;
  }
  const std::uint32_t held = ModifiersHeld();
  const bool menuKey =
      (message.wParam == VK_APPS && held == 0) || (message.wParam == VK_F10 && held == kModShift);
  if (!menuKey) {
    return false;
  }
  takenKeys_.set(message.wParam);
  if ((message.lParam & kKeyWasDown) == 0) {
    POINT corner = {0, 0};
    ClientToScreen(window_.Get(), &corner);
    RequestMenu(corner);
  }
  return true;
}

}  // namespace pindrel
