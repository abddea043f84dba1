#include "platform/x11/input/pointer_buttons.h"

namespace pindrel::x11 {

namespace {

constexpr unsigned kLeft = 1;
constexpr unsigned kMiddle = 2;
constexpr unsigned kRight = 3;

unsigned LogicalButtonOf(MouseButton button) {
  switch (button) {
    case MouseButton::Secondary:
      return kRight;
    case MouseButton::Middle:
      return kMiddle;
    case MouseButton::Primary:
      break;
  }
  return kLeft;
}

}  // namespace

unsigned PhysicalButtonOf(MouseButton button, std::span<const std::uint8_t> map) {
  const unsigned wanted = LogicalButtonOf(button);
  for (std::size_t i = 0; i < map.size(); ++i) {
    if (map[i] == wanted) {
      return static_cast<unsigned>(i + 1);
    }
  }
  return wanted;
}

}  // namespace pindrel::x11
