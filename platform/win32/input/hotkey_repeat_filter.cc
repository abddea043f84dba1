#include "platform/win32/input/hotkey_repeat_filter.h"

#include <algorithm>

namespace pindrel {

bool HotkeyRepeatFilter::Accept(std::uintptr_t identifier, std::uint32_t key,
                                std::uint32_t postedAtMs) {
  const auto held = std::find_if(held_.begin(), held_.end(), [&](const HeldPress& press) {
    return press.identifier == identifier && press.key == key;
  });
  if (held != held_.end()) {
    held->lastPostedAtMs = postedAtMs;
    held->repeated = true;
    return false;
  }
  if (held_.size() < kMostHeld) {
    held_.push_back({identifier, key, postedAtMs, false});
  }
  return true;
}

bool HotkeyRepeatFilter::AcceptAfterRelease(std::uintptr_t identifier, std::uint32_t key,
                                            std::uint32_t postedAtMs) {
  const bool lastRepeat = std::any_of(held_.begin(), held_.end(), [&](const HeldPress& press) {
    return press.identifier == identifier && press.key == key && press.repeated &&
           postedAtMs - press.lastPostedAtMs <= kRepeatTailMs;
  });
  OnKeyReleased(key);
  return !lastRepeat && Accept(identifier, key, postedAtMs);
}

void HotkeyRepeatFilter::OnKeyReleased(std::uint32_t key) {
  std::erase_if(held_, [key](const HeldPress& press) { return press.key == key; });
}

void HotkeyRepeatFilter::ForgetQuietHolds(std::uint32_t nowMs) {
  std::erase_if(held_, [nowMs](const HeldPress& press) {
    return nowMs - press.lastPostedAtMs > kQuietHoldMs;
  });
}

std::vector<std::uint32_t> HotkeyRepeatFilter::HeldKeys() const {
  std::vector<std::uint32_t> keys;
  for (const HeldPress& press : held_) {
    if (std::find(keys.begin(), keys.end(), press.key) == keys.end()) {
      keys.push_back(press.key);
    }
  }
  return keys;
}

}  // namespace pindrel
