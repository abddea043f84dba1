#include "clicker/click_rules.h"

#include <cstdlib>

#include "platform/cursor.h"

namespace pindrel {

namespace {

constexpr std::string_view kClicksDone = "点击次数已到，已停止";
constexpr std::string_view kTimeDone = "定时已到，已停止";
constexpr std::string_view kCornerReached = "鼠标在屏幕角落，已停止";
// How near a corner the pointer must be, in pixels.
constexpr std::int64_t kCornerReach = 2;
constexpr std::int64_t kMsPerSecond = 1000;

bool Near(std::int64_t a, std::int64_t b) {
  return std::llabs(a - b) <= kCornerReach;
}

}  // namespace

ClickRules::ClickRules(const Options& options, std::uint32_t holdSeed)
    : options_(options), holds_(holdSeed) {}

void ClickRules::OnStart(std::int64_t nowMs) {
  startMs_ = nowMs;
  clicks_ = 0;
  lastClick_.reset();
}

void ClickRules::OnClick(Point at) {
  ++clicks_;
  lastClick_ = at;
}

ClickStyle ClickRules::NextStyle() {
  ClickStyle style;
  style.button = options_.button;
  style.doubleClick = options_.doubleClick;
  style.holdMs = holds_.Between(options_.hold.shortestMs, options_.hold.longestMs);
  return style;
}

std::optional<std::string_view> ClickRules::StopReason(PlatformOps& platform,
                                                       std::int64_t nowMs) const {
  if (options_.stopAfterClicks > 0 && clicks_ >= options_.stopAfterClicks) {
    return kClicksDone;
  }
  if (options_.stopAfterSeconds > 0 &&
      nowMs - startMs_ >= std::int64_t{options_.stopAfterSeconds} * kMsPerSecond) {
    return kTimeDone;
  }
  if (options_.cornerStop && PointerInCorner(platform)) {
    return kCornerReached;
  }
  return std::nullopt;
}

bool ClickRules::WatchesBetweenClicks() const {
  return options_.stopAfterSeconds > 0 || options_.cornerStop;
}

// The pointer within reach of a corner of the monitor it is on.
bool ClickRules::PointerInCorner(PlatformOps& platform) const {
  const std::optional<Point> pointer = platform.CursorPosition();
  if (!pointer || pointer == lastClick_) {
    return false;
  }
  const std::optional<Rect> monitor = platform.MonitorAt(*pointer);
  if (!monitor) {
    return false;
  }
  const std::int64_t left = monitor->x;
  const std::int64_t top = monitor->y;
  const std::int64_t right = left + monitor->width - 1;
  const std::int64_t bottom = top + monitor->height - 1;
  const bool atSide = Near(pointer->x, left) || Near(pointer->x, right);
  const bool atEnd = Near(pointer->y, top) || Near(pointer->y, bottom);
  return atSide && atEnd;
}

}  // namespace pindrel
