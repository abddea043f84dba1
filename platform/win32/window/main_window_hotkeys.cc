// Held hotkeys act once. The desktop repeats a hotkey's message while its key is held (Windows
// honours MOD_NOREPEAT, which the backend asks for, but not every desktop does), so the window
// drops each message whose key has stayed down since that hotkey's last message it let through.
// Whether a key has stayed down is watched only while one is held: a short SetTimer poll of the
// key's state that ends with the last release, so nothing wakes the program while it waits. A hold
// nothing renews ends after a while even where the key's release is never reported.
#include "platform/win32/window/main_window.h"

namespace pindrel {

namespace {

constexpr UINT kHeldKeyWatchMs = 20;

bool IsKeyDown(std::uint32_t key) {
  return GetAsyncKeyState(static_cast<int>(key)) < 0;
}

}  // namespace

bool MainWindow::IsRepeatedHotkey(const MSG& message) {
  if (message.message != WM_HOTKEY || !Alive() || message.hwnd != window_.Get()) {
    return false;
  }
  const auto key = static_cast<std::uint32_t>(HIWORD(message.lParam));
  // A key already up again was released since its last press, even if the watch has not seen it.
  const bool accepted = IsKeyDown(key)
                            ? hotkeyRepeats_.Accept(message.wParam, key, message.time)
                            : hotkeyRepeats_.AcceptAfterRelease(message.wParam, key, message.time);
  if (!accepted) {
    return true;
  }
  SetTimer(window_.Get(), kHeldKeyWatch, kHeldKeyWatchMs, nullptr);
  return false;
}

void MainWindow::WatchHeldKeys() {
  hotkeyRepeats_.ForgetQuietHolds(GetTickCount());
  for (const std::uint32_t key : hotkeyRepeats_.HeldKeys()) {
    if (!IsKeyDown(key)) {
      hotkeyRepeats_.OnKeyReleased(key);
    }
  }
  if (!hotkeyRepeats_.AnyHeld()) {
    KillTimer(window_.Get(), kHeldKeyWatch);
  }
}

}  // namespace pindrel
