// Recognises the second press of a double click: a press on the same control as the previous
// one, close to it in place and time. A third press starts counting anew.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/control.h"
#include "ui/geometry.h"

namespace pindrel::x11 {

inline constexpr unsigned long kDoubleClickMs = 500;
inline constexpr std::int32_t kDoubleClickSlop = 4;  // pixels either way

class DoubleClickDetector {
 public:
  // Records the press; true when it completes a double click.
  bool IsSecondPress(Control control, Point at, unsigned long timeMs);

 private:
  struct Press {
    Control control;
    Point at;
    unsigned long timeMs;
  };
  std::optional<Press> first_;
};

}  // namespace pindrel::x11
