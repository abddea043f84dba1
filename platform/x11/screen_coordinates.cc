#include "platform/x11/screen_coordinates.h"

#include <algorithm>

namespace pindrel::x11 {

Rect PrimaryMonitorOf(std::span<const Monitor> monitors, Rect root) {
  if (monitors.empty()) {
    return root;
  }
  const auto primary =
      std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
  return primary != monitors.end() ? primary->place : monitors.front().place;
}

}  // namespace pindrel::x11
