#include "platform/x11/window/double_click.h"

#include <cstdlib>

namespace pindrel::x11 {

bool DoubleClickDetector::IsSecondPress(Control control, Point at, unsigned long timeMs) {
  const bool second = first_ && first_->control == control && timeMs >= first_->timeMs &&
                      timeMs - first_->timeMs <= kDoubleClickMs &&
                      std::abs(at.x - first_->at.x) <= kDoubleClickSlop &&
                      std::abs(at.y - first_->at.y) <= kDoubleClickSlop;
  if (second) {
    first_.reset();
  } else {
    first_ = Press{control, at, timeMs};
  }
  return second;
}

}  // namespace pindrel::x11
