// The pointer button to press for a click of the program's buttons. The server maps the physical
// buttons, those XTest presses too, to the buttons programs see; a user who swapped the buttons
// has the physical button 3 seen as 1. The primary button is the one programs see as 1 (their
// left click), the secondary as 3, the middle as 2, so a click means what the user's own would.
#pragma once

#include <cstdint>
#include <span>

#include "platform/platform_ops.h"

namespace pindrel::x11 {

// The physical button that the server's pointer map (`map[i]` the button that physical button
// i + 1 is seen as) turns into `button`'s; the first of several, and the button's own number when
// no physical button is seen as it.
unsigned PhysicalButtonOf(MouseButton button, std::span<const std::uint8_t> map);

}  // namespace pindrel::x11
