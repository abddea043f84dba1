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

// The left click released at once goes the way it always went.
void Click(PlatformOps& platform, Point at, const ClickStyle& style) {
  if (style == ClickStyle{}) {
    platform.LeftClickAt(at);
  } else {
    platform.ClickAt(at, style);
  }
}

Point ClickInRange(PlatformOps& platform, RandomSource& random, const ClickStyle& style) {
  const std::int32_t x = DrawAxis(random, TextToInt(platform.ReadControlText(Control::编辑框1)),
                                  TextToInt(platform.ReadControlText(Control::编辑框3)));
  const std::int32_t y = DrawAxis(random, TextToInt(platform.ReadControlText(Control::编辑框2)),
                                  TextToInt(platform.ReadControlText(Control::编辑框4)));
  Click(platform, {x, y}, style);
  return {x, y};
}

std::optional<Point> ClickAtCursor(PlatformOps& platform, const ClickStyle& style) {
  const std::optional<Point> cursor = ReadCursor(platform);
  if (!cursor) {
    return std::nullopt;
  }
  Click(platform, *cursor, style);
  platform.WriteControlText(Control::提示标签3, kNoRangeMessage);
  return cursor;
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
  ClickTick(platform, random, ClickStyle{});
}

std::optional<Point> ClickTick(PlatformOps& platform, RandomSource& random,
                               const ClickStyle& style) {
  if (RangeIsComplete(platform)) {
    return ClickInRange(platform, random, style);
  }
  return ClickAtCursor(platform, style);
}

}  // namespace pindrel
