#include "clicker/click_tick.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/cursor.h"
#include "values/number_text.h"
#include "values/text.h"

namespace pindrel {

namespace {

constexpr std::string_view kNoRangeMessage = "当前未获取范围坐标，默认鼠标坐标";

bool RangeIsComplete(PlatformOps& platform) {
  for (Control field : {Control::编辑框1, Control::编辑框2, Control::编辑框3, Control::编辑框4}) {
    if (IsEmptyText(platform.ReadControlText(field))) {
      return false;
    }
  }
  return true;
}

void ClickInRange(PlatformOps& platform, RandomSource& random) {
  const std::int32_t x = DrawAxis(random, TextToInt(platform.ReadControlText(Control::编辑框1)),
                                  TextToInt(platform.ReadControlText(Control::编辑框3)));
  const std::int32_t y = DrawAxis(random, TextToInt(platform.ReadControlText(Control::编辑框2)),
                                  TextToInt(platform.ReadControlText(Control::编辑框4)));
  platform.LeftClickAt({x, y});
}

void ClickAtCursor(PlatformOps& platform) {
  const std::optional<Point> cursor = ReadCursor(platform);
  if (!cursor) {
    return;
  }
  platform.LeftClickAt(*cursor);
  platform.WriteControlText(Control::提示标签3, kNoRangeMessage);
}

}  // namespace

std::int32_t DrawAxis(RandomSource& random, std::int32_t first, std::int32_t second) {
  const std::int64_t lo = std::min(first, second);
  const std::int64_t difference = std::int64_t{std::max(first, second)} - lo;
  // Any difference above 32767 draws alike, so the largest 32-bit value stands for all of them.
  const auto bound = static_cast<std::int32_t>(
      std::min<std::int64_t>(difference, std::numeric_limits<std::int32_t>::max()));
  return static_cast<std::int32_t>(lo + random.Between(0, bound));
}

void ClickTick(PlatformOps& platform, RandomSource& random) {
  if (RangeIsComplete(platform)) {
    ClickInRange(platform, random);
  } else {
    ClickAtCursor(platform);
  }
}

}  // namespace pindrel
