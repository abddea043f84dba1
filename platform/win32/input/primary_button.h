// Synthetic clicks of the primary mouse button. The desktop swaps what the physical buttons do
// when the user has swapped them in the mouse settings, and injected input goes through that swap
// as if it came from the mouse: a click meant as the user's left click is sent with the physical
// button that acts as primary, which is the right one while the buttons are swapped.
#pragma once

#include <windows.h>

#include "platform/win32/input/cursor_services.h"

namespace pindrel {

struct ButtonFlags {
  DWORD down;
  DWORD up;
};

// The mouse input flags of the physical button that acts as primary.
ButtonFlags PrimaryButtonFlags(bool buttonsSwapped);

// Presses and at once releases the primary button where the cursor is, reading the swap setting
// now, so that a change in the settings counts from the next click.
void ClickPrimaryButton();

// Moves the cursor to `at`, where it stays, then clicks the primary button there. A cursor that
// could not be moved gets no click, which would land wherever it was. A cursor already there is
// not moved again: moving it is the costly part of a click (an X round trip under Wine).
void ClickPrimaryButtonAt(CursorServices& cursor, POINT at);

}  // namespace pindrel
