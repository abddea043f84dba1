// Keys handed over from outside: a desktop that gives programs no global keys (GNOME) runs a
// command on a key of its own, `pindrel --key=F9`, and that command hands the key to the copy of
// Pindrel that runs, which acts as if its global key had been pressed. The running copy owns a
// name on the session bus and answers two calls: PressKey(s key) and Keys() → s, the names of
// its global keys, one a line, from which the desktop's shortcuts are made.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/x11/wayland/session_bus.h"

namespace pindrel::x11 {

class KeyHandoff {
 public:
  // `press` acts on a key's name and tells whether it is one of the global keys; `keys` gives
  // their names. `bus` must outlive the hand-over.
  KeyHandoff(SessionBus& bus, std::function<bool(std::string_view key)> press,
             std::function<std::string()> keys);
  KeyHandoff(const KeyHandoff&) = delete;
  KeyHandoff& operator=(const KeyHandoff&) = delete;

  // False when another copy already takes the keys.
  bool Listening() const { return listening_; }

 private:
  void OnCall(sd_bus_message* call);

  SessionBus& bus_;
  std::function<bool(std::string_view)> press_;
  std::function<std::string()> keys_;
  BusSlot object_;
  bool listening_ = false;
};

// The command's side: calls `method` ("PressKey" with the key's name, or "Keys") on the running
// copy and gives its answer; none with `error` set when no copy answers or it refuses.
std::optional<std::string> AskRunningCopy(std::string_view method,
                                          const std::optional<std::string>& argument,
                                          std::string& error);

}  // namespace pindrel::x11
