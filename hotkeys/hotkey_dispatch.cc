#include "hotkeys/hotkey_dispatch.h"

namespace pindrel {

namespace {

constexpr std::uint32_t kNoModifiers = 0;

std::int32_t RegisterKey(PlatformOps& platform, HotkeyRegistry& registry, std::uint32_t key) {
  const WindowHandle window = platform.HandleOf(Control::MainWindow);
  const WindowHandle receiver = platform.HandleOf(Control::标签1);
  return registry.Register(window, receiver, kNoModifiers, key);
}

}  // namespace

void RegisterHotkeys(PlatformOps& platform, HotkeyRegistry& registry, HotkeyIdentifiers& ids) {
  constexpr std::array<std::uint32_t, 3> kCaptureKeys = {vk::kF7, vk::kF8, vk::kF9};
  for (std::size_t i = 0; i < kCaptureKeys.size(); ++i) {
    ids.capture[i] = RegisterKey(platform, registry, kCaptureKeys[i]);
  }
  ids.escape = RegisterKey(platform, registry, vk::kEscape);
  ids.toggle = RegisterKey(platform, registry, vk::kF4);
}

void DispatchHotkey(const HotkeyIdentifiers& ids, std::int32_t identifier, HotkeyActions& actions) {
  if (identifier == ids.toggle) {
    actions.ToggleVisibility();
  }
  if (identifier == ids.capture[0]) {
    actions.CaptureTopLeft();
  }
  if (identifier == ids.capture[1]) {
    actions.CaptureBottomRight();
  }
  if (identifier == ids.capture[2]) {
    actions.StartClicking();
  }
  if (identifier == ids.escape) {
    actions.CloseMainWindow();
  }
}

}  // namespace pindrel
