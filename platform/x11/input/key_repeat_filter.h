// Tells a real key press from the auto-repeat of a held key. With detectable auto-repeat the
// server sends repeats as presses without releases in between; without it, every repeat is a
// release and a press that carry the same time. Either way only the first press counts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace pindrel::x11 {

class KeyRepeatFilter {
 public:
  // Records the press; true when it is a new press and not a repeat.
  bool IsNewPress(std::uint8_t keycode, unsigned long time);
  void OnRelease(std::uint8_t keycode, unsigned long time);

 private:
  std::array<bool, 256> held_{};
  std::array<std::optional<unsigned long>, 256> releasedAt_{};
};

}  // namespace pindrel::x11
