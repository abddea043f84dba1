#include "platform/x11/menu/menu_keys.h"

#include <X11/keysym.h>

namespace pindrel::x11 {

std::optional<MenuKey> MenuKeyOf(unsigned long keysym) {
  switch (keysym) {
    case XK_Up:
    case XK_KP_Up:
      return MenuKey::Up;
    case XK_Down:
    case XK_KP_Down:
      return MenuKey::Down;
    case XK_Left:
    case XK_KP_Left:
      return MenuKey::Left;
    case XK_Right:
    case XK_KP_Right:
      return MenuKey::Right;
    case XK_Return:
    case XK_KP_Enter:
    case XK_space:
      return MenuKey::Choose;
    case XK_Escape:
      return MenuKey::Close;
    default:
      return std::nullopt;
  }
}

std::optional<std::size_t> NextItem(std::span<const MenuItem> items,
                                    std::optional<std::size_t> from, Direction direction) {
  const std::size_t count = items.size();
  if (count == 0) {
    return std::nullopt;
  }
  const bool forward = direction == Direction::Forward;
  std::size_t index = from ? *from % count : (forward ? count - 1 : 0);
  for (std::size_t step = 0; step < count; ++step) {
    index = forward ? (index + 1) % count : (index + count - 1) % count;
    if (!items[index].IsSeparator()) {
      return index;
    }
  }
  return std::nullopt;
}

}  // namespace pindrel::x11
