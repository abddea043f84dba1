#include "platform/x11/wayland/portal_streams.h"

namespace pindrel::x11 {

std::optional<StreamPoint> StreamPointOf(const std::vector<PortalStream>& streams, Point at) {
  for (const PortalStream& stream : streams) {
    const std::int64_t x = static_cast<std::int64_t>(at.x) - stream.position.x;
    const std::int64_t y = static_cast<std::int64_t>(at.y) - stream.position.y;
    if (x >= 0 && y >= 0 && x < stream.width && y < stream.height) {
      return StreamPoint{stream.node, {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}};
    }
  }
  return std::nullopt;
}

}  // namespace pindrel::x11
