#include "hotkeys/hotkey_dispatch.h"

namespace pindrel {

namespace {

// The order in which the keys are registered.
constexpr std::array kRegistrationOrder = {KeyAction::TopLeft, KeyAction::BottomRight,
                                           KeyAction::Start, KeyAction::Quit, KeyAction::Hide};

std::int32_t RegisterKey(PlatformOps& platform, HotkeyRegistry& registry, const KeyChord& chord,
                         KeyScope scope) {
  const WindowHandle window = platform.HandleOf(Control::MainWindow);
  const WindowHandle receiver = platform.HandleOf(Control::标签1);
  return registry.Register(window, receiver, ModifierCodeOf(chord.modifiers), chord.key, scope);
}

std::int32_t& IdentifierOf(HotkeyIdentifiers& ids, KeyAction action) {
  switch (action) {
    case KeyAction::TopLeft:
      return ids.capture[0];
    case KeyAction::BottomRight:
      return ids.capture[1];
    case KeyAction::Start:
      return ids.capture[2];
    case KeyAction::Hide:
      return ids.toggle;
    case KeyAction::Quit:
      break;
  }
  return ids.escape;
}

bool KeyTakenBefore(const Options& options, KeyAction action) {
  for (const KeyAction earlier : kRegistrationOrder) {
    if (earlier == action) {
      return false;
    }
    if (options.KeyOf(earlier) == options.KeyOf(action)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void RegisterHotkeys(PlatformOps& platform, HotkeyRegistry& registry, HotkeyIdentifiers& ids) {
  RegisterHotkeys(platform, registry, ids, Options{});
}

std::vector<KeyProblem> RegisterHotkeys(PlatformOps& platform, HotkeyRegistry& registry,
                                        HotkeyIdentifiers& ids, const Options& options) {
  std::vector<KeyProblem> problems;
  for (const KeyAction action : kRegistrationOrder) {
    const KeyChord& chord = options.KeyOf(action);
    if (chord.IsNone()) {
      continue;
    }
    if (KeyTakenBefore(options, action)) {
      problems.push_back({action, KeyTrouble::Shared});
      continue;
    }
    const bool windowScope =
        action == KeyAction::Quit && options.quitKeyScope == QuitKeyScope::Window;
    std::int32_t& identifier = IdentifierOf(ids, action);
    identifier =
        RegisterKey(platform, registry, chord, windowScope ? KeyScope::Window : KeyScope::Desktop);
    if (identifier == 0) {
      problems.push_back({action, KeyTrouble::HeldElsewhere});
    }
  }
  return problems;
}

void UnregisterHotkeys(PlatformOps& platform, HotkeyRegistry& registry, HotkeyIdentifiers& ids) {
  const WindowHandle window = platform.HandleOf(Control::MainWindow);
  for (const std::int32_t identifier :
       {ids.capture[0], ids.capture[1], ids.capture[2], ids.escape, ids.toggle}) {
    if (identifier != 0) {
      registry.Unregister(window, identifier);
    }
  }
  ids = {};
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
