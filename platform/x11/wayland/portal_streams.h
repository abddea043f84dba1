// The screen-cast streams of a remote-desktop session, which the portal needs for an absolute
// pointer position: it takes the position in one stream's own coordinates and refuses a point
// that lies outside every stream.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/geometry.h"

namespace pindrel::x11 {

struct PortalStream {
  std::uint32_t node = 0;  // the stream's PipeWire node, which names it in the calls
  Point position;          // its top-left corner on the desktop; (0, 0) when the portal tells none
  std::int32_t width = 0;
  std::int32_t height = 0;
};

struct StreamPoint {
  std::uint32_t node = 0;
  Point at;  // in the stream's coordinates
  friend bool operator==(const StreamPoint&, const StreamPoint&) = default;
};

// The first stream whose area holds the desktop point `at`, and `at` within it; none when no
// stream holds it.
std::optional<StreamPoint> StreamPointOf(const std::vector<PortalStream>& streams, Point at);

}  // namespace pindrel::x11
