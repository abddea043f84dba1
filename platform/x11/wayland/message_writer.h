// Writes the portals' option dictionaries (a{sv}) into a method call: strings, unsigned
// numbers, booleans and the global-shortcuts portal's list of shortcuts a(sa{sv}).
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/x11/wayland/sd_bus_library.h"

namespace pindrel::x11 {

// One shortcut as the portal is asked for it: an identifier of the program's choice, a text that
// tells the user what it does, and the key the program would like it on.
struct PortalShortcut {
  std::string id;
  std::string description;
  std::string preferredTrigger;
};

struct PortalOption {
  std::string key;
  std::variant<std::string, std::uint32_t, bool, std::vector<PortalShortcut>> value;
};

// False when the message refused a part, which leaves it unusable.
bool AppendOptions(const SdBusLibrary& library, sd_bus_message* message,
                   const std::vector<PortalOption>& options);

}  // namespace pindrel::x11
