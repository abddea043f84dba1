// A key chord as the global-shortcuts portal takes it for a shortcut's preferred trigger:
// modifier names in capitals, each followed by "+", then the key's XKB keysym name ("F9",
// "CTRL+SHIFT+a", "ALT+KP_Add"). KDE's portal reads exactly these modifier names (SHIFT, CTRL,
// ALT, LOGO) and looks the keysym name up without regard to case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pindrel::x11 {

// The XKB keysym name of a virtual-key code ("a", "F9", "KP_Add", "Prior"); none for a key
// without one here.
std::optional<std::string> KeysymName(std::uint32_t key);

// The trigger of a chord of kMod* flags and a virtual-key code; none for a key without a
// keysym name here (the keys KeysymOfVirtualKey knows have one) or a modifier flag beyond the
// four.
std::optional<std::string> PortalTrigger(std::uint32_t modifiers, std::uint32_t key);

}  // namespace pindrel::x11
