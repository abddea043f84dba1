// Global hotkeys as passive key grabs on the root window. A key is grabbed under every
// combination of the lock modifiers, so it still fires with CapsLock or NumLock on. A key that
// another client holds already makes the server answer BadAccess: the registration is refused
// and the grabs that did succeed are released. Held keys repeat; only the first press fires.
// When the keyboard mapping or the modifier mapping changes, every hotkey is grabbed again: its
// key may sit on another keycode then, and NumLock or Super on another modifier.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform_ops.h"
#include "platform/x11/input/fired_hotkey.h"
#include "platform/x11/input/key_repeat_filter.h"
#include "platform/x11/input/modifier_masks.h"

namespace pindrel::x11 {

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

  // After a change of the keyboard or modifier mapping: releases every grab and grabs each
  // hotkey's key again at its keycode under the present mapping. A hotkey whose key has no keycode
  // now, or whose key another client holds, stays registered without a grab (and is tried again at
  // the next change). The change arrives as a MappingNotify: Xlib makes one of XKB's notifications
  // of a new map or keyboard too (`setxkbmap` sends only those) once a key lookup, as Register
  // makes, has loaded its keyboard map.
  void Regrab();

  // The hotkey a key press on the root window fires; none for a repeat or an unknown key.
  std::optional<FiredHotkey> OnKeyPress(const XKeyEvent& event);
  void OnKeyRelease(const XKeyEvent& event);

  // The modifiers of the keyboard as the last registration or change found them.
  const ModifierMasks& Masks() const { return masks_; }

 private:
  struct Grab {
    WindowHandle owner;
    std::int32_t identifier;
    KeySym keysym;
    KeyCode keycode;      // 0 while the key is not grabbed
    std::uint32_t flags;  // the program's modifier flags
    unsigned modifiers;   // the X mask they make on the keyboard
  };

  // Grabs the key under every lock variant; on refusal, releases what was grabbed.
  bool TryGrab(const Grab& grab);
  void Ungrab(const Grab& grab);
  bool IsGrabbed(KeyCode keycode, unsigned modifiers) const;

  Display* display_;
  Window root_;
  ModifierMasks masks_;
  std::vector<Grab> grabs_;
  KeyRepeatFilter repeats_;
};

}  // namespace pindrel::x11
