// Global hotkeys as passive key grabs on the root window. A key is grabbed under every
// combination of the lock modifiers, so it still fires with CapsLock or NumLock on. A key that
// another client holds already makes the server answer BadAccess: the registration is refused
// and the grabs that did succeed are released. Held keys repeat; only the first press fires.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform_ops.h"
#include "platform/x11/key_repeat_filter.h"

namespace pindrel::x11 {

struct FiredHotkey {
  WindowHandle owner;
  std::int32_t identifier;
};

class HotkeyGrabs {
 public:
  HotkeyGrabs(Display* display, Window root);
  HotkeyGrabs(const HotkeyGrabs&) = delete;
  HotkeyGrabs& operator=(const HotkeyGrabs&) = delete;
  ~HotkeyGrabs() { ReleaseAll(); }

  bool Register(WindowHandle owner, std::int32_t identifier, std::uint32_t modifiers,
                std::uint32_t key);
  bool Unregister(WindowHandle owner, std::int32_t identifier);
  void ReleaseAll();

  // The hotkey a key press on the root window fires; none for a repeat or an unknown key.
  std::optional<FiredHotkey> OnKeyPress(const XKeyEvent& event);
  void OnKeyRelease(const XKeyEvent& event);

 private:
  struct Grab {
    WindowHandle owner;
    std::int32_t identifier;
    KeyCode keycode;
    unsigned modifiers;
  };

  void Ungrab(const Grab& grab);

  Display* display_;
  Window root_;
  unsigned numLockMask_ = 0;
  std::vector<Grab> grabs_;
  KeyRepeatFilter repeats_;
};

}  // namespace pindrel::x11
