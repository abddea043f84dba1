// The keys of an open popup menu and where they move its highlight, as classic desktop menus
// have them: Up and Down go from item to item, past the separators and round from the last to the
// first; Right (or Enter) opens a submenu, Left closes one; Enter and Space choose; Esc closes the
// innermost menu. Every other key is no menu key, so the program's own keys may still have it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/platform_ops.h"

namespace pindrel::x11 {

enum class MenuKey : std::uint8_t { Up, Down, Left, Right, Choose, Close };

// The menu key of a keysym; none for a key the menu does not use.
std::optional<MenuKey> MenuKeyOf(unsigned long keysym);

enum class Direction : std::uint8_t { Forward, Backward };

// The item the highlight moves to from `from`: the next (or previous) item that is no separator,
// round past the end; from none, the first (or last) such item. None when every item is a
// separator.
std::optional<std::size_t> NextItem(std::span<const MenuItem> items,
                                    std::optional<std::size_t> from, Direction direction);

}  // namespace pindrel::x11
