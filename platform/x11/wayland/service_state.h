// How far one of the desktop's services has come for the program.
#pragma once

#include <cstdint>

namespace pindrel::x11 {

enum class ServiceState : std::uint8_t {
  Starting,     // asked, no answer yet (the desktop may be showing the user a question)
  Ready,        // works
  Refused,      // the user or the desktop said no, or ended it later
  Unavailable,  // the desktop has no such service, or it failed
};

// How far each of the services the program asks a Wayland desktop for has come.
struct WaylandAbilities {
  ServiceState clicks = ServiceState::Unavailable;
  ServiceState keys = ServiceState::Unavailable;
  ServiceState cursor = ServiceState::Unavailable;
  friend bool operator==(const WaylandAbilities&, const WaylandAbilities&) = default;
};

}  // namespace pindrel::x11
