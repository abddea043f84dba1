// The cursor position as the handlers read it: X from one reading and Y from a second one, as
// the desktop reports them; none when either reading fails.
#pragma once

#include <optional>

#include "platform/platform_ops.h"

namespace pindrel {

inline std::optional<Point> ReadCursor(PlatformOps& platform) {
  const std::optional<Point> forX = platform.CursorPosition();
  if (!forX) {
    return std::nullopt;
  }
  const std::optional<Point> forY = platform.CursorPosition();
  if (!forY) {
    return std::nullopt;
  }
  return Point{forX->x, forY->y};
}

}  // namespace pindrel
