#include "platform/x11/input/screen_coordinates.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace pindrel::x11 {

namespace {

// How far `v` lies outside the pixels start .. start + length - 1 of one axis.
std::int64_t Gap(std::int64_t v, std::int64_t start, std::int64_t length) {
  const std::int64_t last = start + length - 1;
  if (v < start) {
    return start - v;
  }
  return v > last ? v - last : 0;
}

// The squared distance from the pixel (x, y) to the nearest pixel of `place`.
std::int64_t SquaredDistance(std::int64_t x, std::int64_t y, Rect place) {
  const std::int64_t dx = Gap(x, place.x, place.width);
  const std::int64_t dy = Gap(y, place.y, place.height);
  return dx * dx + dy * dy;
}

// `v` moved onto the pixels start .. start + length - 1; onto `start` when there are none.
std::int64_t HoldTo(std::int64_t v, std::int64_t start, std::int64_t length) {
  return std::max(start, std::min(v, start + length - 1));
}

// The part of `place` that lies on `root`; none when they do not overlap.
std::optional<Rect> PartOnRoot(Rect place, Rect root) {
  const std::int64_t left = std::max(place.x, root.x);
  const std::int64_t top = std::max(place.y, root.y);
  const std::int64_t right =
      std::min(std::int64_t{place.x} + place.width, std::int64_t{root.x} + root.width);
  const std::int64_t bottom =
      std::min(std::int64_t{place.y} + place.height, std::int64_t{root.y} + root.height);
  if (right <= left || bottom <= top) {
    return std::nullopt;
  }
  return Rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
              static_cast<std::int32_t>(right - left), static_cast<std::int32_t>(bottom - top)};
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
        return SquaredDistance(0, 0, a.place) < SquaredDistance(0, 0, b.place);
      });
  return nearest->place;
}

Point ClickPointOnRoot(Point screen, const ScreenLayout& layout) {
  const Rect root = layout.root;
  // Held to the root window first, so that every distance below is one between pixels of it.
  const std::int64_t x = HoldTo(std::int64_t{screen.x} + layout.primary.x, root.x, root.width);
  const std::int64_t y = HoldTo(std::int64_t{screen.y} + layout.primary.y, root.y, root.height);
  std::optional<Rect> nearest;
  std::int64_t nearestDistance = 0;
  for (const Monitor& monitor : layout.monitors) {
    const std::optional<Rect> shown = PartOnRoot(monitor.place, root);
    if (!shown) {
      continue;
    }
    const std::int64_t distance = SquaredDistance(x, y, *shown);
    if (!nearest || distance < nearestDistance) {
      nearest = shown;
      nearestDistance = distance;
    }
  }
  if (!nearest) {
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
  }
  return {static_cast<std::int32_t>(HoldTo(x, nearest->x, nearest->width)),
          static_cast<std::int32_t>(HoldTo(y, nearest->y, nearest->height))};
}

Rect MonitorPlaceAt(Point screen, const ScreenLayout& layout) {
  const Point shown = ClickPointOnRoot(screen, layout);
  const auto holding = std::find_if(layout.monitors.begin(), layout.monitors.end(),
                                    [shown](const Monitor& m) { return m.place.Contains(shown); });
  const Rect place = holding != layout.monitors.end() ? holding->place : layout.root;
  const Point origin = RootToScreen({place.x, place.y}, layout.primary);
  return {origin.x, origin.y, place.width, place.height};
}

}  // namespace pindrel::x11
