#include "platform/x11/wayland/wayland_services.h"

namespace pindrel::x11 {

// Only KWin lets a program read the cursor position; GNOME's Mutter has no such service.
std::unique_ptr<WaylandServices> WaylandServices::Connect(DesktopKind desktop) {
  std::unique_ptr<SessionBus> bus = SessionBus::Open(SdBusLoaded::Load());
  if (!bus) {
    return nullptr;
  }
  std::unique_ptr<WaylandServices> services(new WaylandServices(std::move(bus), desktop));
  services->clicks_.Start();
  if (desktop == DesktopKind::Kde) {
    services->cursor_.Start();
  }
  return services;
}

WaylandAbilities WaylandServices::Abilities() const {
  return {clicks_.State(), keys_.State(), cursor_.State()};
}

}  // namespace pindrel::x11
