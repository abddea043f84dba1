#include "platform/x11/input/hotkey_grabs.h"

#include <X11/XKBlib.h>

#include <algorithm>
#include <cstdio>

#include "platform/x11/input/key_mapping.h"
#include "platform/x11/session/x_display.h"

namespace pindrel::x11 {

HotkeyGrabs::HotkeyGrabs(Display* display, Window root)
    : display_(display), root_(root), masks_(ReadModifierMasks(display)) {
  Bool detectable = False;
  XkbSetDetectableAutoRepeat(display_, True, &detectable);
}

bool HotkeyGrabs::Register(WindowHandle owner, std::int32_t identifier, std::uint32_t modifiers,
                           std::uint32_t key) {
  const std::optional<unsigned long> keysym = KeysymOfVirtualKey(key);
  const KeyCode keycode = keysym ? XKeysymToKeycode(display_, *keysym) : 0;
  const unsigned mask = ModifierMaskOf(modifiers, masks_.super);
  if (keycode == 0 || IsGrabbed(keycode, mask)) {
    return false;
  }
  const Grab grab = {owner, identifier, *keysym, keycode, modifiers, mask};
  if (!TryGrab(grab)) {
    return false;
  }
  grabs_.push_back(grab);
  return true;
}

bool HotkeyGrabs::TryGrab(const Grab& grab) {
  ErrorTrap trap(display_);
  for (unsigned variant : LockVariants(grab.modifiers, masks_.numLock)) {
    XGrabKey(display_, grab.keycode, variant, root_, False, GrabModeAsync, GrabModeAsync);
  }
  if (trap.Sync() > 0) {
    Ungrab(grab);
    return false;
  }
  return true;
}

bool HotkeyGrabs::IsGrabbed(KeyCode keycode, unsigned modifiers) const {
  return std::any_of(grabs_.begin(), grabs_.end(), [&](const Grab& grab) {
    return grab.keycode == keycode && grab.modifiers == modifiers;
  });
}

void HotkeyGrabs::Regrab() {
  for (const Grab& grab : grabs_) {
    Ungrab(grab);
  }
  masks_ = ReadModifierMasks(display_);
  for (Grab& grab : grabs_) {
    grab.keycode = 0;
    grab.modifiers = ModifierMaskOf(grab.flags, masks_.super);
  }
  for (Grab& grab : grabs_) {
    const KeyCode keycode = XKeysymToKeycode(display_, grab.keysym);
    if (keycode == 0 || IsGrabbed(keycode, grab.modifiers)) {
      continue;
    }
    grab.keycode = keycode;
    if (!TryGrab(grab)) {
      grab.keycode = 0;
      const char* name = XKeysymToString(grab.keysym);
      std::fprintf(stderr, "pindrel: after the keyboard changed, another program holds %s\n",
                   name != nullptr ? name : "a hotkey's key");
    }
  }
}

bool HotkeyGrabs::Unregister(WindowHandle owner, std::int32_t identifier) {
  const auto found = std::find_if(grabs_.begin(), grabs_.end(), [&](const Grab& grab) {
    return grab.owner == owner && grab.identifier == identifier;
  });
  if (found == grabs_.end()) {
    return false;
  }
  Ungrab(*found);
  grabs_.erase(found);
  return true;
}

void HotkeyGrabs::ReleaseAll() {
  for (const Grab& grab : grabs_) {
    Ungrab(grab);
  }
  grabs_.clear();
}

void HotkeyGrabs::Ungrab(const Grab& grab) {
  if (grab.keycode == 0) {
    return;  // keycode 0 is AnyKey: ungrabbing it would release every key
  }
  for (unsigned variant : LockVariants(grab.modifiers, masks_.numLock)) {
    XUngrabKey(display_, grab.keycode, variant, root_);
  }
}

std::optional<FiredHotkey> HotkeyGrabs::OnKeyPress(const XKeyEvent& event) {
  const auto keycode = static_cast<std::uint8_t>(event.keycode);
  if (!repeats_.IsNewPress(keycode, event.time)) {
    return std::nullopt;
  }
  const unsigned modifiers = PressModifiers(event.state, masks_.numLock);
  for (const Grab& grab : grabs_) {
    if (grab.keycode == keycode && grab.modifiers == modifiers) {
      return FiredHotkey{grab.owner, grab.identifier};
    }
  }
  return std::nullopt;
}

void HotkeyGrabs::OnKeyRelease(const XKeyEvent& event) {
  repeats_.OnRelease(static_cast<std::uint8_t>(event.keycode), event.time);
}

}  // namespace pindrel::x11
