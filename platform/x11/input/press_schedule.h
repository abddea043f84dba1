// The presses and releases of one click at a time, in time: a press held for a while is released
// once its hold is over, later, while the program goes on; a double click's second press follows
// right after the first one's release and is held as long. The desktop makes the steps this gives
// it, at once or when NextStepAt comes.
//
// A click that comes while a press is still held ends the earlier click first: the held press is
// released, and a second press that was still to come is not made, so no button stays down and
// the clicks keep their order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace pindrel::x11 {

struct ButtonStep {
  unsigned button;
  bool press;  // false: the release
  friend bool operator==(const ButtonStep&, const ButtonStep&) = default;
};

class PressSchedule {
 public:
  // A click of `button` at `nowNs`, `presses` times (1, or 2 for a double click), each press held
  // `holdNs`. The steps to make at once: the release that ends an earlier click, then this one's
  // up to and with its first held press (all of them when nothing is held).
  std::vector<ButtonStep> Click(unsigned button, int presses, std::int64_t holdNs,
                                std::int64_t nowNs);
  // The steps due at `nowNs`: the held press's release once its hold is over, and a second press
  // to be held after it (or the whole rest of the click when it holds nothing).
  std::vector<ButtonStep> Due(std::int64_t nowNs);
  // The steps that end the click now: the release of the press that is held, if any.
  std::vector<ButtonStep> Finish();
  // When Due has the next step to make; none while no press is held.
  std::optional<std::int64_t> NextStepAt() const;

 private:
  // Makes presses (each followed by its release when nothing is held) until one is held or none
  // is left.
  void PressOn(std::vector<ButtonStep>& steps, std::int64_t nowNs);

  unsigned button_ = 0;
  int pressesLeft_ = 0;
  std::int64_t holdNs_ = 0;
  std::optional<std::int64_t> releaseAt_;  // while a press is held
};

}  // namespace pindrel::x11
