#include "platform/x11/wayland/global_shortcuts.h"

#include <algorithm>
#include <utility>

#include "platform/x11/wayland/kde_key_check.h"
#include "platform/x11/wayland/message_writer.h"
#include "platform/x11/wayland/portal_paths.h"
#include "platform/x11/wayland/shortcut_trigger.h"

namespace pindrel::x11 {

namespace {

constexpr const char* kGlobalShortcuts = "org.freedesktop.portal.GlobalShortcuts";
// KDE names the desktop's record of the keys after the session's token, so the token stays the
// same from one start to the next and the user's changes to the keys are kept.
constexpr const char* kSessionToken = "pindrel_keys";

// The shortcuts of CreateSession's results a(sa{sv}) that have a trigger: their identifiers;
// none when the results hold no such list.
std::optional<std::vector<std::string>> TriggeredShortcuts(MessageReader& reader) {
  if (!reader.EnterVariant("a(sa{sv})")) {
    return std::nullopt;
  }
  std::vector<std::string> triggered;
  if (reader.Enter(SD_BUS_TYPE_ARRAY, "(sa{sv})")) {
    while (reader.Enter(SD_BUS_TYPE_STRUCT, "sa{sv}")) {
      const std::optional<std::string> id = reader.Text();
      bool hasTrigger = false;
      const bool read = id && reader.Entries([&](std::string_view key) {
        if (key != "trigger_description") {
          return false;
        }
        hasTrigger = !reader.VariantText().value_or("").empty();
        return true;
      });
      if (!read || !reader.Exit()) {
        break;
      }
      if (hasTrigger) {
        triggered.push_back(*id);
      }
    }
    reader.Exit();
  }
  reader.Exit();
  return triggered;
}

}  // namespace

PortalShortcuts::PortalShortcuts(SessionBus& bus)
    : bus_(bus),
      request_(bus),
      activated_(bus.MatchSignal(kPortalService, kPortalPath, kGlobalShortcuts, "Activated",
                                 [this](sd_bus_message* signal) { OnActivated(signal); })),
      deactivated_(bus.MatchSignal(kPortalService, kPortalPath, kGlobalShortcuts, "Deactivated",
                                   [this](sd_bus_message* signal) { OnDeactivated(signal); })) {}

void PortalShortcuts::SetKeys(std::vector<ShortcutKey> keys) {
  if (state_ == ServiceState::Starting) {
    pending_ = std::move(keys);
    return;
  }
  wanted_ = std::move(keys);
  state_ = ServiceState::Starting;
  if (sessionPath_.empty()) {
    CreateSession();
  } else {
    CloseSession();
  }
}

// The new session takes the old one's token, so it is made once the old one has gone.
void PortalShortcuts::CloseSession() {
  MessagePtr close =
      bus_.NewCall(kPortalService, sessionPath_.c_str(), "org.freedesktop.portal.Session", "Close");
  sessionPath_.clear();
  bound_.clear();
  closing_ = bus_.Call(std::move(close), [this](sd_bus_message*) { CreateSession(); });
  if (!closing_.Holds()) {
    CreateSession();
  }
}

void PortalShortcuts::CreateSession() {
  repeats_.Forget();
  bound_.clear();
  unbound_.clear();
  std::vector<PortalShortcut> shortcuts;
  for (const ShortcutKey& key : wanted_) {
    const std::optional<std::string> trigger = PortalTrigger(key.modifiers, key.key);
    const bool taken = trigger && std::any_of(bound_.begin(), bound_.end(), [&](const BoundKey& b) {
                         return b.shortcutId == *trigger;
                       });
    if (!trigger || taken) {
      unbound_.push_back(key.identifier);
      continue;
    }
    bound_.push_back({*trigger, key.identifier});
    shortcuts.push_back({*trigger, key.description.empty() ? *trigger : key.description, *trigger});
  }
  if (shortcuts.empty()) {
    Finish(ServiceState::Ready);
    return;
  }
  if (!SendCreateSession(std::move(shortcuts))) {
    bound_.clear();
    Finish(ServiceState::Unavailable);
  }
}

bool PortalShortcuts::SendCreateSession(std::vector<PortalShortcut> shortcuts) {
  const std::string token = bus_.NewToken("pindrel_request");
  MessagePtr call = bus_.NewCall(kPortalService, kPortalPath, kGlobalShortcuts, "CreateSession");
  if (!call || !AppendOptions(bus_.Library(), call.get(),
                              {{"handle_token", token},
                               {"session_handle_token", std::string(kSessionToken)},
                               {"shortcuts", std::move(shortcuts)}})) {
    return false;
  }
  const auto onResponse = [this](std::uint32_t code, MessageReader& results) {
    if (AnswerOf(code) == PortalAnswer::Refused) {
      bound_.clear();
      Finish(ServiceState::Refused);
      return;
    }
    OnCreated(results);
    CheckKeys();
  };
  return request_.Send(std::move(call), token, onResponse,
                       [this] { Finish(ServiceState::Unavailable); });
}

// A portal that lists the shortcuts tells which got a trigger; one that lists none is taken at
// its word that all are bound.
void PortalShortcuts::OnCreated(MessageReader& results) {
  sessionPath_ = PortalSessionPath(bus_.UniqueName(), kSessionToken);
  std::optional<std::vector<std::string>> triggered;
  results.Entries([&](std::string_view key) {
    if (key == "session_handle") {
      sessionPath_ = results.VariantText().value_or(sessionPath_);
      return true;
    }
    if (key == "shortcuts") {
      triggered = TriggeredShortcuts(results);
      return true;
    }
    return false;
  });
  if (!triggered) {
    return;
  }
  for (const BoundKey& key : bound_) {
    if (std::find(triggered->begin(), triggered->end(), key.shortcutId) == triggered->end()) {
      unbound_.push_back(key.identifier);
    }
  }
}

// A shortcut the daemon answers for without a key is unbound; without the daemon (another
// desktop) the portal's word stands.
void PortalShortcuts::CheckKeys() {
  checks_.clear();
  checksAwaited_ = 0;
  for (const BoundKey& key : bound_) {
    if (std::find(unbound_.begin(), unbound_.end(), key.identifier) != unbound_.end()) {
      continue;
    }
    BusSlot check =
        AskShortcutHasKey(bus_, kSessionToken, key.shortcutId,
                          [this, identifier = key.identifier](std::optional<bool> hasKey) {
                            if (hasKey == false) {
                              unbound_.push_back(identifier);
                            }
                            if (--checksAwaited_ == 0) {
                              Finish(ServiceState::Ready);
                            }
                          });
    if (check.Holds()) {
      ++checksAwaited_;
      checks_.push_back(std::move(check));
    }
  }
  if (checksAwaited_ == 0) {
    Finish(ServiceState::Ready);
  }
}

// Keys set while the session was being made are bound now.
void PortalShortcuts::Finish(ServiceState state) {
  state_ = state;
  if (pending_) {
    std::vector<ShortcutKey> keys = std::move(*pending_);
    pending_.reset();
    SetKeys(std::move(keys));
  }
}

const PortalShortcuts::BoundKey* PortalShortcuts::ShortcutOf(sd_bus_message* signal) const {
  MessageReader reader(bus_.Library(), signal);
  const std::optional<std::string> session = reader.Text();
  const std::optional<std::string> shortcutId = reader.Text();
  if (!session || !shortcutId || *session != sessionPath_) {
    return nullptr;
  }
  const auto key = std::find_if(bound_.begin(), bound_.end(),
                                [&](const BoundKey& b) { return b.shortcutId == *shortcutId; });
  return key == bound_.end() ? nullptr : &*key;
}

void PortalShortcuts::OnActivated(sd_bus_message* signal) {
  const BoundKey* key = ShortcutOf(signal);
  if (key != nullptr && state_ == ServiceState::Ready && repeats_.IsNewPress(key->shortcutId)) {
    fired_.push_back(key->identifier);
  }
}

void PortalShortcuts::OnDeactivated(sd_bus_message* signal) {
  if (const BoundKey* key = ShortcutOf(signal)) {
    repeats_.OnRelease(key->shortcutId);
  }
}

std::vector<std::int32_t> PortalShortcuts::TakeFired() {
  return std::exchange(fired_, {});
}

}  // namespace pindrel::x11
