#include "platform/win32/input/mouse_buttons.h"

#include <vector>

namespace pindrel {

ButtonFlags ButtonFlagsOf(MouseButton button, bool buttonsSwapped) {
  switch (button) {
    case MouseButton::Primary:
      return PrimaryButtonFlags(buttonsSwapped);
    case MouseButton::Secondary:
      return PrimaryButtonFlags(!buttonsSwapped);
    case MouseButton::Middle:
      break;
  }
  return {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
}

bool DesktopButtons::Swapped() {
  return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

void DesktopButtons::Send(std::span<const DWORD> presses) {
  std::vector<INPUT> inputs(presses.size());
  for (std::size_t i = 0; i < presses.size(); ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dwFlags = presses[i];
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace pindrel
