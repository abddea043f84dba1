// The X11 desktop in a Wayland session, where its X grabs, XTest clicks and pointer queries reach
// X11 windows only: the clicks, the global keys and the cursor position go through the desktop's
// own services (WaylandServices) as soon as each of them works, and through X until then, so X11
// windows are served all along.
#include <algorithm>
#include <limits>
#include <utility>

#include "options/key_chord.h"
#include "platform/x11/wayland/gnome_shortcuts.h"
#include "platform/x11/window/wayland_notice.h"
#include "platform/x11/x11_desktop.h"

namespace pindrel::x11 {

bool X11Desktop::CanPress() const {
  return services_ && services_->Abilities().clicks == ServiceState::Ready;
}

void X11Desktop::Press(Point at, MouseButton button, bool down) {
  services_->Press(at, button, down);
}

// The desktop's cursor position while its service reports one (the X server's pointer stands
// still over Wayland windows); none otherwise, and the pointer is queried as on X11.
[[gnu::hot]] std::optional<Point> X11Desktop::ServiceCursor() const {
  if (!services_ || services_->Abilities().cursor != ServiceState::Ready) {
    return std::nullopt;
  }
  const std::optional<Point> at = services_->Cursor();
  if (!at) {
    return std::nullopt;
  }
  return RootToScreen(*at, screenLayout_.primary);
}

// How long the wait may last before the services have work due; -1: until they send something.
[[gnu::hot]] int X11Desktop::ServicesTimeoutMs() const {
  const std::optional<std::int64_t> timeout = services_ ? services_->TimeoutMs() : std::nullopt;
  if (!timeout) {
    return -1;
  }
  return static_cast<int>(std::clamp<std::int64_t>(*timeout, 0, std::numeric_limits<int>::max()));
}

// The desktop's keys follow the program's hotkeys; they are bound again once the registrations
// of a turn of the loop are over, not once for each of them.
void X11Desktop::NoteServiceKey(WindowHandle window, std::int32_t identifier,
                                std::uint32_t modifiers, std::uint32_t key) {
  if (!services_) {
    return;
  }
  ForgetServiceKey(identifier);
  serviceKeys_.push_back({window, identifier, modifiers, key});
  serviceKeysChanged_ = true;
}

void X11Desktop::ForgetServiceKey(std::int32_t identifier) {
  if (services_ && std::erase_if(serviceKeys_, [identifier](const ServiceKey& held) {
                     return held.identifier == identifier;
                   }) > 0) {
    serviceKeysChanged_ = true;
  }
}

[[gnu::hot]] void X11Desktop::BindServiceKeys() {
  if (!services_ || !serviceKeysChanged_) {
    return;
  }
  serviceKeysChanged_ = false;
  std::vector<ShortcutKey> keys;
  for (const ServiceKey& held : serviceKeys_) {
    keys.push_back({held.identifier, held.modifiers, held.key,
                    "Pindrel " + KeyChordName({held.modifiers, held.key})});
  }
  services_->SetKeys(std::move(keys));
}

// GNOME's own shortcuts that hand the keys over, when the user has had them made, are global keys.
WaylandAbilities X11Desktop::WithGnomeShortcuts(WaylandAbilities abilities) const {
  if (services_->Desktop() == DesktopKind::Gnome && abilities.keys != ServiceState::Ready &&
      handoff_ && handoff_->Listening() && HasGnomeShortcuts()) {
    abilities.keys = ServiceState::Ready;
  }
  return abilities;
}

// GNOME asks the user, in a dialog of its own, whether the program may control the pointer; the
// status line says so while the dialog waits, and shows its own text again once it is answered.
void X11Desktop::FollowPermissionQuestion(ServiceState clicks) {
  constexpr std::string_view kQuestion = "请在桌面的对话框中允许远程交互";
  const bool asking =
      services_->Desktop() == DesktopKind::Gnome && clicks == ServiceState::Starting && window_;
  if (asking && !textBeforeQuestion_) {
    textBeforeQuestion_ = ReadControlText(Control::提示标签3);
    WriteControlText(Control::提示标签3, kQuestion);
  } else if (!asking && textBeforeQuestion_) {
    if (window_ && ReadControlText(Control::提示标签3) == kQuestion) {
      WriteControlText(Control::提示标签3, *textBeforeQuestion_);
    }
    textBeforeQuestion_.reset();
  }
}

// Keys another program hands over (a desktop's own shortcut that runs `pindrel --key=F9`) act as
// the global key of that name; the first copy of the program takes them.
void X11Desktop::ListenForHandedKeys() {
  if (services_) {
    handoff_ = std::make_unique<KeyHandoff>(
        services_->Bus(), [this](std::string_view key) { return PressHandedKey(key); },
        [this] { return GlobalKeyNames(); });
  }
}

bool X11Desktop::PressHandedKey(std::string_view key) {
  const std::optional<KeyChord> chord = ParseKeyChord(key);
  if (!chord) {
    return false;
  }
  const auto held =
      std::find_if(serviceKeys_.begin(), serviceKeys_.end(), [&](const ServiceKey& one) {
        return one.modifiers == chord->modifiers && one.key == chord->key;
      });
  if (held == serviceKeys_.end()) {
    return false;
  }
  PressServiceKey(*held);
  return true;
}

// A key pressed through a service posts the hotkey message an X grab's press makes, unless the
// menu is taking a key.
void X11Desktop::PressServiceKey(const ServiceKey& key) {
  if (!capturingKeys_) {
    PostToWindow(key.owner, {kHotkeyMessage, static_cast<std::uintptr_t>(key.identifier), 0});
  }
}

std::string X11Desktop::GlobalKeyNames() const {
  std::string names;
  for (const ServiceKey& held : serviceKeys_) {
    names.append(KeyChordName({held.modifiers, held.key})).push_back('\n');
  }
  return names;
}

// What the services said since the last turn: each key pressed becomes the hotkey message an X
// grab's press makes. Once none of them waits for an answer any more, the notice says what works.
void X11Desktop::TakeServiceEvents() {
  services_->Process();
  const WaylandAbilities abilities = services_->Abilities();
  FollowPermissionQuestion(abilities.clicks);
  if (noticeEnd_ >= 0 && abilities.clicks != ServiceState::Starting &&
      abilities.keys != ServiceState::Starting && abilities.cursor != ServiceState::Starting) {
    TellWhatWorks(noticeEnd_, WithGnomeShortcuts(abilities), services_->Desktop());
    noticeEnd_ = -1;
  }
  for (const std::int32_t identifier : services_->TakeFiredKeys()) {
    const auto held =
        std::find_if(serviceKeys_.begin(), serviceKeys_.end(),
                     [identifier](const ServiceKey& key) { return key.identifier == identifier; });
    if (held != serviceKeys_.end()) {
      PressServiceKey(*held);
    }
  }
}

}  // namespace pindrel::x11
