// The third way the X11 program reaches the desktop: in a Wayland session, where its X grabs,
// XTest clicks and pointer queries reach X11 windows only, it asks the desktop's own services
// over the session bus instead: the RemoteDesktop portal for clicks, the GlobalShortcuts portal
// for global keys and, on Plasma, a KWin script for the cursor position; on GNOME the cursor comes
// with the clicks' screen-cast stream, read through PipeWire. Everything is
// asynchronous and driven from the program's wait (Descriptor, WantedEvents, TimeoutMs, then
// Process); Abilities tells how far each service has come, so the window can say what works.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/platform_ops.h"
#include "platform/x11/wayland/desktop_kind.h"
#include "platform/x11/wayland/global_shortcuts.h"
#include "platform/x11/wayland/kwin_cursor.h"
#include "platform/x11/wayland/pipewire_cursor.h"
#include "platform/x11/wayland/remote_desktop.h"
#include "platform/x11/wayland/service_state.h"
#include "platform/x11/wayland/session_bus.h"
#include "ui/geometry.h"

namespace pindrel::x11 {

class WaylandServices {
 public:
  // Opens libsystemd and the session bus and starts the clicks' session, and on KDE the cursor
  // reports (on GNOME they follow the clicks' session); the keys start with SetKeys. None when
  // libsystemd or the session bus is missing: then no service is available.
  static std::unique_ptr<WaylandServices> Connect(DesktopKind desktop);
  WaylandServices(const WaylandServices&) = delete;
  WaylandServices& operator=(const WaylandServices&) = delete;
  ~WaylandServices() = default;

  int Descriptor() const { return bus_->Descriptor(); }
  short WantedEvents() const { return bus_->WantedEvents(); }
  std::optional<std::int64_t> TimeoutMs() const { return bus_->TimeoutMs(); }
  // The screen-cast stream's connection, read for POLLIN; -1 while there is none.
  int StreamDescriptor() const { return streamCursor_ ? streamCursor_->Descriptor() : -1; }
  void Process();

  WaylandAbilities Abilities() const;
  DesktopKind Desktop() const { return desktop_; }

  // Binds the global keys (PortalShortcuts::SetKeys).
  void SetKeys(std::vector<ShortcutKey> keys) { keys_.SetKeys(std::move(keys)); }
  std::vector<std::int32_t> TakeFiredKeys() { return keys_.TakeFired(); }
  const std::vector<std::int32_t>& UnboundKeys() const { return keys_.UnboundIdentifiers(); }
  // The cursor's last reported position on the desktop; none before the first report or
  // without a way to learn it.
  std::optional<Point> Cursor() const;
  // The connection, for what else the program offers on the bus.
  SessionBus& Bus() { return *bus_; }
  // RemoteDesktopClicks::Press: false, and nothing sent, while clicks are not ready.
  bool Press(Point at, MouseButton button, bool down) { return clicks_.Press(at, button, down); }

 private:
  WaylandServices(std::unique_ptr<SessionBus> bus, DesktopKind desktop)
      : bus_(std::move(bus)), desktop_(desktop), clicks_(*bus_), keys_(*bus_), cursor_(*bus_) {}

  void FollowStreamCursor();
  ServiceState StreamCursorState() const;

  // Declared first, so destroyed last: the services' farewell calls leave before it closes.
  std::unique_ptr<SessionBus> bus_;
  DesktopKind desktop_;
  RemoteDesktopClicks clicks_;
  PortalShortcuts keys_;
  KWinCursor cursor_;
  // GNOME's: the stream's connection asked for once the clicks' session runs, then the stream.
  BusSlot streamRemote_;
  bool streamAsked_ = false;
  bool streamFailed_ = false;
  std::unique_ptr<PipeWireCursor> streamCursor_;
};

}  // namespace pindrel::x11
