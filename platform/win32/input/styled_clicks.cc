#include "platform/win32/input/styled_clicks.h"

#include <array>
#include <utility>

namespace pindrel {

std::int32_t StyledClicks::Click(POINT at, const ClickStyle& style) {
  ReleaseHeld();
  if (!PutCursorAt(cursor_, at)) {
    return 0;
  }
  const ButtonFlags button = ButtonFlagsOf(style.button, buttons_.Swapped());
  if (style.holdMs <= 0) {
    if (style.doubleClick) {
      buttons_.Send(std::array{button.down, button.up, button.down, button.up});
    } else {
      buttons_.Send(std::array{button.down, button.up});
    }
    return 0;
  }
  buttons_.Send(std::array{button.down});
  held_ = HeldPress{button, at, style.holdMs, style.doubleClick};
  return style.holdMs;
}

std::int32_t StyledClicks::EndHold() {
  if (!held_) {
    return 0;
  }
  const HeldPress press = *std::exchange(held_, std::nullopt);
  buttons_.Send(std::array{press.button.up});
  if (!press.secondPressDue || !PutCursorAt(cursor_, press.at)) {
    return 0;
  }
  buttons_.Send(std::array{press.button.down});
  held_ = HeldPress{press.button, press.at, press.holdMs, false};
  return press.holdMs;
}

void StyledClicks::ReleaseHeld() {
  if (held_) {
    buttons_.Send(std::array{std::exchange(held_, std::nullopt)->button.up});
  }
}

}  // namespace pindrel
