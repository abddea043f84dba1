#include "status/status_tick.h"

#include <optional>

#include "platform/cursor.h"
#include "values/date_time.h"
#include "values/short_text.h"

namespace pindrel {

[[gnu::hot]] void StatusTick(PlatformOps& platform) {
  if (const std::optional<Point> cursor = ReadCursor(platform)) {
    ShortText coordinates;
    coordinates.Append("X坐标");
    coordinates.AppendNumber(cursor->x);
    coordinates.Append("  Y坐标");
    coordinates.AppendNumber(cursor->y);
    platform.WriteControlText(Control::提示标签1, coordinates.View());
  }
  platform.WriteControlText(Control::提示标签2,
                            DateTimeShortText(CurrentDateTime(platform)).View());
}

}  // namespace pindrel
