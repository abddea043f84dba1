#include "platform/x11/screen_coordinates.h"

#include <algorithm>
#include <cstdint>

namespace pindrel::x11 {

namespace {

// The squared distance from the root window's (0,0) to the nearest pixel of `place`.
std::int64_t SquaredDistanceFromRootOrigin(Rect place) {
  // How far coordinate 0 lies outside the pixels start .. start + length - 1 of one axis.
  const auto gap = [](std::int64_t start, std::int64_t length) -> std::int64_t {
    if (start > 0) {
      return start;
    }
    return start + length <= 0 ? 1 - (start + length) : 0;
  };
  const std::int64_t dx = gap(place.x, place.width);
  const std::int64_t dy = gap(place.y, place.height);
  return dx * dx + dy * dy;
}

}  // namespace

Rect PrimaryMonitorOf(std::span<const Monitor> monitors, Rect root) {
  if (monitors.empty()) {
    return root;
  }
  const auto primary =
      std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
  if (primary != monitors.end()) {
    return primary->place;
  }
  const auto nearest =
      std::min_element(monitors.begin(), monitors.end(), [](const Monitor& a, const Monitor& b) {
        return SquaredDistanceFromRootOrigin(a.place) < SquaredDistanceFromRootOrigin(b.place);
      });
  return nearest->place;
}

}  // namespace pindrel::x11
