// Synthetic presses and releases of any of the three mouse buttons. The program names buttons by
// what they do (primary, secondary, middle); the desktop takes physical ones (left, right,
// middle). Injected input goes through the user's swap setting as if it came from the mouse, so
// the primary button is sent as the physical button that acts as primary, and the secondary as
// the other one; the middle button is never swapped.
#pragma once

#include <windows.h>

#include <span>

#include "platform/platform_ops.h"
#include "platform/win32/input/primary_button.h"

namespace pindrel {

// The mouse input flags of the physical button that does what `button` does.
ButtonFlags ButtonFlagsOf(MouseButton button, bool buttonsSwapped);

// The desktop's mouse buttons as the styled clicks reach them. Tests stand in for them to see
// which button was pressed, when, and when it was let go.
class ButtonServices {
 public:
  // Whether the user has swapped the primary and secondary buttons, read now.
  virtual bool Swapped() = 0;
  // Sends the presses and releases (mouse input flags such as MOUSEEVENTF_LEFTDOWN), in order, as
  // one piece of input, so that nothing comes between them.
  virtual void Send(std::span<const DWORD> presses) = 0;

 protected:
  ~ButtonServices() = default;
};

// Windows' own mouse buttons.
class DesktopButtons final : public ButtonServices {
 public:
  bool Swapped() override;
  void Send(std::span<const DWORD> presses) override;
};

}  // namespace pindrel
