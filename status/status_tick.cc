#include "status/status_tick.h"

#include <optional>

#include "platform/cursor.h"
#include "values/date_time.h"
#include "values/number_text.h"
#include "values/text.h"

namespace pindrel {

[[gnu::hot]] void StatusTick(PlatformOps& platform) {
  if (const std::optional<Point> cursor = ReadCursor(platform)) {
    const std::string x = IntToText(cursor->x);
    const std::string y = IntToText(cursor->y);
    platform.WriteControlText(Control::提示标签1, ConcatTexts({"X坐标", x, "  Y坐标", y}));
  }
  platform.WriteControlText(Control::提示标签2, DateTimeToText(CurrentDateTime(platform)));
}

}  // namespace pindrel
