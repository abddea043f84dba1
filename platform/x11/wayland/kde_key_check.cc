#include "platform/x11/wayland/kde_key_check.h"

#include <utility>

#include "platform/x11/wayland/message_reader.h"

namespace pindrel::x11 {

namespace {

// The answer ai: the shortcut's keys as Qt key codes, 0 for none.
std::optional<bool> HasKey(MessageReader& reader) {
  if (reader.ErrorName() || !reader.Enter(SD_BUS_TYPE_ARRAY, "i")) {
    return std::nullopt;
  }
  bool hasKey = false;
  while (const std::optional<std::int32_t> key = reader.Int32()) {
    hasKey = hasKey || *key != 0;
  }
  reader.Exit();
  return hasKey;
}

}  // namespace

BusSlot AskShortcutHasKey(SessionBus& bus, const std::string& component,
                          const std::string& shortcutId,
                          std::function<void(std::optional<bool> hasKey)> onAnswer) {
  MessagePtr call =
      bus.NewCall("org.kde.kglobalaccel", "/kglobalaccel", "org.kde.KGlobalAccel", "shortcut");
  // The action's identity: component, action, and the two friendly names, unused here.
  if (!call || bus.Library().append(call.get(), "as", 4, component.c_str(), shortcutId.c_str(), "",
                                    "") < 0) {
    return BusSlot();
  }
  return bus.Call(std::move(call), [&bus, onAnswer = std::move(onAnswer)](sd_bus_message* reply) {
    MessageReader reader(bus.Library(), reply);
    onAnswer(HasKey(reader));
  });
}

}  // namespace pindrel::x11
