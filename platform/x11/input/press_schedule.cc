#include "platform/x11/input/press_schedule.h"

namespace pindrel::x11 {

std::vector<ButtonStep> PressSchedule::Click(unsigned button, int presses, std::int64_t holdNs,
                                             std::int64_t nowNs) {
  std::vector<ButtonStep> steps = Finish();
  button_ = button;
  pressesLeft_ = presses;
  holdNs_ = holdNs;
  PressOn(steps, nowNs);
  return steps;
}

std::vector<ButtonStep> PressSchedule::Due(std::int64_t nowNs) {
  std::vector<ButtonStep> steps;
  if (!releaseAt_ || nowNs < *releaseAt_) {
    return steps;
  }
  releaseAt_.reset();
  steps.push_back({button_, false});
  PressOn(steps, nowNs);
  return steps;
}

std::vector<ButtonStep> PressSchedule::Finish() {
  pressesLeft_ = 0;
  if (!releaseAt_) {
    return {};
  }
  releaseAt_.reset();
  return {{button_, false}};
}

[[gnu::hot]] std::optional<std::int64_t> PressSchedule::NextStepAt() const {
  return releaseAt_;
}

void PressSchedule::PressOn(std::vector<ButtonStep>& steps, std::int64_t nowNs) {
  while (pressesLeft_ > 0) {
    --pressesLeft_;
    steps.push_back({button_, true});
    if (holdNs_ > 0) {
      releaseAt_ = nowNs + holdNs_;
      return;
    }
    steps.push_back({button_, false});
  }
}

}  // namespace pindrel::x11
