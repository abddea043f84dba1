#include "platform/x11/input/window_keys.h"

#include <algorithm>

namespace pindrel::x11 {

bool WindowKeys::Add(const WindowKey& key, const KeyboardLayout& layout) {
  numLockMask_ = layout.numLockMask;
  const std::uint8_t keycode = layout.keycodeOf(key.keysym);
  const unsigned modifiers = ModifierMaskOf(key.modifiers, layout.superMask);
  if (keycode == 0 || IsBound(keycode, modifiers)) {
    return false;
  }
  keys_.push_back({key, keycode, modifiers});
  return true;
}

bool WindowKeys::Remove(WindowHandle owner, std::int32_t identifier) {
  return std::erase_if(keys_, [&](const Bound& bound) {
           return bound.key.owner == owner && bound.key.identifier == identifier;
         }) > 0;
}

void WindowKeys::Remap(const KeyboardLayout& layout) {
  numLockMask_ = layout.numLockMask;
  for (Bound& bound : keys_) {
    bound.keycode = 0;
  }
  // In the order of registration: of two keys that come to share a press, the earlier keeps it.
  for (Bound& bound : keys_) {
    const std::uint8_t keycode = layout.keycodeOf(bound.key.keysym);
    const unsigned modifiers = ModifierMaskOf(bound.key.modifiers, layout.superMask);
    if (keycode != 0 && !IsBound(keycode, modifiers)) {
      bound.keycode = keycode;
      bound.modifiers = modifiers;
    }
  }
}

bool WindowKeys::IsBound(std::uint8_t keycode, unsigned modifiers) const {
  return std::any_of(keys_.begin(), keys_.end(), [&](const Bound& bound) {
    return bound.keycode == keycode && bound.modifiers == modifiers;
  });
}

WindowKeyPress WindowKeys::OnKeyPress(std::uint8_t keycode, unsigned state, unsigned long time) {
  const bool newPress = repeats_.IsNewPress(keycode, time);
  const unsigned modifiers = PressModifiers(state, numLockMask_);
  const auto found = std::find_if(keys_.begin(), keys_.end(), [&](const Bound& bound) {
    return bound.keycode != 0 && bound.keycode == keycode && bound.modifiers == modifiers;
  });
  if (found == keys_.end()) {
    return {};
  }
  WindowKeyPress press;
  press.taken = true;
  if (newPress) {
    press.fired = FiredHotkey{found->key.owner, found->key.identifier};
  }
  return press;
}

void WindowKeys::OnKeyRelease(std::uint8_t keycode, unsigned long time) {
  repeats_.OnRelease(keycode, time);
}

}  // namespace pindrel::x11
