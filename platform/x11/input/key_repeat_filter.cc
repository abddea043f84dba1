#include "platform/x11/input/key_repeat_filter.h"

namespace pindrel::x11 {

bool KeyRepeatFilter::IsNewPress(std::uint8_t keycode, unsigned long time) {
  const bool repeat = held_[keycode] || releasedAt_[keycode] == time;
  held_[keycode] = true;
  return !repeat;
}

void KeyRepeatFilter::OnRelease(std::uint8_t keycode, unsigned long time) {
  held_[keycode] = false;
  releasedAt_[keycode] = time;
}

}  // namespace pindrel::x11
