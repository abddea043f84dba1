// Dragging the borderless main window: a press on its background starts the desktop's own move
// loop, as a press on a title bar would.
#pragma once

#include <windows.h>

namespace pindrel {

// Moves the top-level window of `pressed` with the mouse until the left button is released.
void DragTopLevelWindow(HWND pressed);

}  // namespace pindrel
