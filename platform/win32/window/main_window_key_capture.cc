// Taking keys for the program, as it does when the user gives an action a new key: while keys are
// being taken, each key message of the window or of any of its controls is taken from the loop
// before anything sees it, so no box is edited, Enter and Esc do nothing and nothing closes. A
// new press of a key other than a lone modifier raises KeyCaptured. A taken press is never
// translated, so it makes no characters, and its repeats and its release are taken as well, even
// after the taking has ended, so that no box types the key held and no window acts on its release.
//
// A key that another program has made its hotkey never reaches the window as a key message: the
// desktop hands it to that program first. So while keys are being taken a low-level keyboard
// hook, which sees the keyboard before any hotkey, takes each new press made while the window is
// the active one and posts it to the window, which reports it as its own; the program then finds
// the key taken when it tries to make it its hotkey, and that program never acts on it. Lone
// modifiers pass, so that the desktop keeps knowing which are held.
#include "platform/win32/input/modifier_keys.h"
#include "platform/win32/window/main_window.h"

namespace pindrel {

namespace {

// The modifiers among `down`, keys by virtual-key code.
std::uint32_t ModifiersAmong(const std::bitset<256>& down) {
  std::uint32_t held = 0;
  for (std::uint32_t key = 0; key < down.size(); ++key) {
    held |= down.test(key) ? ModifierOf(key) : 0;
  }
  return held;
}

// The desktop's own keys for going to another program.
bool SwitchesPrograms(std::uint32_t key, std::uint32_t modifiers) {
  return ((key == VK_TAB || key == VK_ESCAPE) && (modifiers & kModAlt) != 0) ||
         (key == VK_ESCAPE && (modifiers & kModControl) != 0);
}

LRESULT CALLBACK KeyboardBelowHotkeys(int code, WPARAM event, LPARAM second) {
  if (code == HC_ACTION) {
    MainWindow* const window = MainWindow::OfWindow(GetForegroundWindow());
    if (window != nullptr &&
        window->TakeKeyBelowHotkeys(event, *reinterpret_cast<const KBDLLHOOKSTRUCT*>(second))) {
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, event, second);
}

bool IsKeyMessage(UINT message) {
  return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

bool IsKeyPress(UINT message) {
  return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

bool IsKeyRelease(UINT message) {
  return message == WM_KEYUP || message == WM_SYSKEYUP;
}

}  // namespace

void MainWindow::BeginKeyCapture() {
  capturingKeys_ = true;
  keysDownBelowHotkeys_.reset();
  if (Alive()) {
    keyboardHook_.Reset(SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardBelowHotkeys, instance_, 0));
  }
}

void MainWindow::EndKeyCapture() {
  capturingKeys_ = false;
  keyboardHook_.Reset();
}

// A press's repeats are taken too, and only its first is posted; releases pass, for the window to
// take as those of presses it took. The modifiers posted with a press are those the desktop has
// down and those the hook has seen go down, which the desktop may not count yet. The keys that
// switch to another program stay the desktop's, so that the user can still leave the window.
bool MainWindow::TakeKeyBelowHotkeys(WPARAM event, const KBDLLHOOKSTRUCT& key) {
  if (!capturingKeys_ || !Alive() || key.vkCode >= keysDownBelowHotkeys_.size()) {
    return false;
  }
  if (event != WM_KEYDOWN && event != WM_SYSKEYDOWN) {
    keysDownBelowHotkeys_.reset(key.vkCode);
    return false;
  }
  const bool repeat = keysDownBelowHotkeys_.test(key.vkCode);
  keysDownBelowHotkeys_.set(key.vkCode);
  const std::uint32_t modifiers = ModifiersDownNow() | ModifiersAmong(keysDownBelowHotkeys_);
  if (IsModifierKey(key.vkCode) || SwitchesPrograms(key.vkCode, modifiers)) {
    return false;
  }
  if (!repeat) {
    PostMessageW(window_.Get(), kKeyBelowHotkeys, key.vkCode, modifiers);
  }
  return true;
}

void MainWindow::OnKeyBelowHotkeys(WPARAM key, LPARAM modifiers) {
  if (!capturingKeys_ || key >= takenKeys_.size()) {
    return;
  }
  takenKeys_.set(key);
  events_.OnEvent(Control::MainWindow, ControlEvent::KeyCaptured,
                  static_cast<std::int32_t>(modifiers), static_cast<std::int32_t>(key));
}

bool MainWindow::TakeCapturedKey(const MSG& message) {
  if (!IsKeyMessage(message.message) || message.wParam >= takenKeys_.size() ||
      !IsOwnWindow(message.hwnd)) {
    return false;
  }
  const auto key = static_cast<std::uint32_t>(message.wParam);
  if (IsKeyRelease(message.message)) {
    const bool taken = takenKeys_.test(key);
    takenKeys_.reset(key);
    return taken || capturingKeys_;
  }
  if (!IsKeyPress(message.message)) {
    return capturingKeys_;
  }
  const bool repeat = (message.lParam & kKeyWasDown) != 0;
  if (repeat && takenKeys_.test(key)) {
    return true;
  }
  // A new press: a taken press whose release went elsewhere (into the menu's loop, say) is over.
  takenKeys_.reset(key);
  if (!capturingKeys_) {
    return false;
  }
  takenKeys_.set(key);
  if (!repeat && !IsModifierKey(key)) {
    events_.OnEvent(Control::MainWindow, ControlEvent::KeyCaptured,
                    static_cast<std::int32_t>(ModifiersHeld()), static_cast<std::int32_t>(key));
  }
  return true;
}

}  // namespace pindrel
