// Keys that act only while the main window is active. They are no hotkeys of the desktop's, which
// would take the key from every other program: the window takes their presses from its own
// message loop, before the focused control sees them, and posts each to its target as the
// desktop posts a hotkey's (WM_HOTKEY, the identifier, the modifiers and the key), so that the
// program handles both alike. The modifiers are read from the keyboard state of the message's
// moment and must match exactly: Ctrl+Q is not Ctrl+Shift+Q.
#include <algorithm>

#include "platform/win32/input/modifier_keys.h"
#include "platform/win32/window/main_window.h"

namespace pindrel {

bool MainWindow::AddWindowKey(HWND target, std::int32_t identifier, std::uint32_t modifiers,
                              std::uint32_t key) {
  const bool taken = std::any_of(windowKeys_.begin(), windowKeys_.end(), [&](const WindowKey& k) {
    return k.modifiers == modifiers && k.key == key;
  });
  if (taken || !Alive()) {
    return false;
  }
  windowKeys_.push_back({target, identifier, modifiers, key});
  return true;
}

bool MainWindow::RemoveWindowKey(HWND target, std::int32_t identifier) {
  return std::erase_if(windowKeys_, [&](const WindowKey& k) {
           return k.target == target && k.identifier == identifier;
         }) > 0;
}

bool MainWindow::TakeWindowKey(const MSG& message) {
  if ((message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) || !Alive() ||
      windowKeys_.empty()) {
    return false;
  }
  const HWND window = window_.Get();
  if (message.hwnd != window && !IsChild(window, message.hwnd)) {
    return false;
  }
  const auto key = static_cast<std::uint32_t>(message.wParam);
  const std::uint32_t modifiers = ModifiersHeld();
  const auto found = std::find_if(windowKeys_.begin(), windowKeys_.end(), [&](const WindowKey& k) {
    return k.modifiers == modifiers && k.key == key;
  });
  if (found == windowKeys_.end()) {
    return false;
  }
  if ((message.lParam & kKeyWasDown) == 0) {
    PostMessageW(found->target, WM_HOTKEY, static_cast<WPARAM>(found->identifier),
                 MAKELPARAM(found->modifiers, found->key));
  }
  return true;
}

}  // namespace pindrel
