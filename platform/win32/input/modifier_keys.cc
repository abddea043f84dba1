#include "platform/win32/input/modifier_keys.h"

#include <windows.h>

#include "platform/platform_ops.h"

namespace pindrel {

namespace {

using KeyStateQuery = SHORT(WINAPI*)(int);

std::uint32_t ModifiersIn(KeyStateQuery state) {
  const auto down = [state](int key) { return state(key) < 0; };
  std::uint32_t held = 0;
  held |= down(VK_MENU) ? kModAlt : 0;
  held |= down(VK_CONTROL) ? kModControl : 0;
  held |= down(VK_SHIFT) ? kModShift : 0;
  held |= down(VK_LWIN) || down(VK_RWIN) ? kModWin : 0;
  return held;
}

}  // namespace

std::uint32_t ModifiersHeld() {
  return ModifiersIn(GetKeyState);
}

std::uint32_t ModifiersDownNow() {
  return ModifiersIn(GetAsyncKeyState);
}

std::uint32_t ModifierOf(std::uint32_t key) {
  switch (key) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
      return kModShift;
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
      return kModControl;
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
      return kModAlt;
    case VK_LWIN:
    case VK_RWIN:
      return kModWin;
    default:
      return 0;
  }
}

bool IsModifierKey(std::uint32_t key) {
  return ModifierOf(key) != 0;
}

}  // namespace pindrel
