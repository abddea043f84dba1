// The X11 desktop in a Wayland session, where its X grabs, XTest clicks and pointer queries reach
// X11 windows only: the clicks, the global keys and the cursor position go through the desktop's
// own services (WaylandServices) as soon as each of them works, and through X until then, so X11
// windows are served all along.
#include <algorithm>
#include <limits>
#include <utility>

#include "options/key_chord.h"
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
std::optional<Point> X11Desktop::ServiceCursor() const {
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
int X11Desktop::ServicesTimeoutMs() const {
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
  std::erase_if(serviceKeys_,
                [identifier](const ServiceKey& held) { return held.identifier == identifier; });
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

void X11Desktop::BindServiceKeys() {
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

// What the services said since the last turn: each key pressed becomes the hotkey message an X
// grab's press makes. Once none of them waits for an answer any more, the notice says what works.
void X11Desktop::TakeServiceEvents() {
  services_->Process();
  const WaylandAbilities abilities = services_->Abilities();
  if (noticeEnd_ >= 0 && abilities.clicks != ServiceState::Starting &&
      abilities.keys != ServiceState::Starting && abilities.cursor != ServiceState::Starting) {
    TellWhatWorks(noticeEnd_, abilities);
    noticeEnd_ = -1;
  }
  for (const std::int32_t identifier : services_->TakeFiredKeys()) {
    const auto held =
        std::find_if(serviceKeys_.begin(), serviceKeys_.end(),
                     [identifier](const ServiceKey& key) { return key.identifier == identifier; });
    if (held != serviceKeys_.end() && !capturingKeys_) {
      PostToWindow(held->owner, {kHotkeyMessage, static_cast<std::uintptr_t>(identifier), 0});
    }
  }
}

}  // namespace pindrel::x11
