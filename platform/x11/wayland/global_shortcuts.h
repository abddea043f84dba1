// Global keys on a Wayland desktop through the GlobalShortcuts portal. The keys are handed over
// in CreateSession's "shortcuts" option: KDE's portal binds them there, each on its preferred
// trigger unless the user has given that shortcut another key before, and asks nothing. (Its
// BindShortcuts opens the system settings' shortcut page instead, so it is not called.) Each
// shortcut is named by its trigger, so a key keeps its name from one start to the next and a
// changed key is a new shortcut that gets its preferred trigger. Once the session is made, KDE's
// shortcut daemon is asked which shortcuts really have a key (kde_key_check.h); the keys are
// Ready when it has answered. A press of a bound key arrives as the Activated signal of the
// session and is queued for TakeFired; the repeats of a held key are not (ShortcutRepeats).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/x11/wayland/message_writer.h"
#include "platform/x11/wayland/portal_request.h"
#include "platform/x11/wayland/service_state.h"
#include "platform/x11/wayland/session_bus.h"
#include "platform/x11/wayland/shortcut_repeats.h"

namespace pindrel::x11 {

struct ShortcutKey {
  std::int32_t identifier = 0;  // reported back when the key fires
  std::uint32_t modifiers = 0;  // kMod* flags
  std::uint32_t key = 0;        // a virtual-key code
  std::string description;      // what the key does, shown in the desktop's shortcut settings
};

class PortalShortcuts {
 public:
  // `bus` must outlive the shortcuts.
  explicit PortalShortcuts(SessionBus& bus);
  PortalShortcuts(const PortalShortcuts&) = delete;
  PortalShortcuts& operator=(const PortalShortcuts&) = delete;

  // Binds `keys` in place of the keys bound before, through a new session (the earlier one is
  // closed first). Keys set while a session is being made are bound once it is made.
  void SetKeys(std::vector<ShortcutKey> keys);
  // Unavailable until SetKeys.
  ServiceState State() const { return state_; }
  // The identifiers whose keys were pressed since the last call, in the order of the presses.
  std::vector<std::int32_t> TakeFired();
  // The identifiers whose keys the desktop left without a trigger (another program holds it,
  // or the key has no name the portal knows), once the keys are Ready.
  const std::vector<std::int32_t>& UnboundIdentifiers() const { return unbound_; }

 private:
  struct BoundKey {
    std::string shortcutId;
    std::int32_t identifier = 0;
  };

  void CloseSession();
  void CreateSession();
  bool SendCreateSession(std::vector<PortalShortcut> shortcuts);
  void OnCreated(MessageReader& results);
  void CheckKeys();
  void Finish(ServiceState state);
  // The session's shortcut a signal names; none for another session's or an unknown one.
  const BoundKey* ShortcutOf(sd_bus_message* signal) const;
  void OnActivated(sd_bus_message* signal);
  void OnDeactivated(sd_bus_message* signal);

  SessionBus& bus_;
  PortalRequest request_;
  ServiceState state_ = ServiceState::Unavailable;
  std::vector<ShortcutKey> wanted_;
  std::optional<std::vector<ShortcutKey>> pending_;
  std::vector<BoundKey> bound_;
  std::vector<std::int32_t> unbound_;
  std::vector<std::int32_t> fired_;
  std::string sessionPath_;
  ShortcutRepeats repeats_;
  BusSlot activated_;
  BusSlot deactivated_;
  BusSlot closing_;
  std::vector<BusSlot> checks_;
  std::size_t checksAwaited_ = 0;
};

}  // namespace pindrel::x11
