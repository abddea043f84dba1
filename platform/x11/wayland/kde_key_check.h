// Whether KDE's shortcut daemon (KGlobalAccel) gave a shortcut a key. KDE's portal lists a
// shortcut with its preferred trigger even when the daemon refused that key because another
// program holds it (KWin holds Ctrl+F9, for one); the daemon itself tells the truth.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/x11/wayland/session_bus.h"

namespace pindrel::x11 {

// Asks for the keys of the shortcut `shortcutId` of `component` (KDE's portal names a session's
// component after its token). `onAnswer` gets whether a key is set, or none when the daemon is
// missing or answers otherwise. An empty slot when the question could not be sent.
BusSlot AskShortcutHasKey(SessionBus& bus, const std::string& component,
                          const std::string& shortcutId,
                          std::function<void(std::optional<bool> hasKey)> onAnswer);

}  // namespace pindrel::x11
