#include "hotkeys/hotkey_registry.h"

#include <array>

namespace pindrel {

namespace {

constexpr std::uint32_t kIdentifierBase = 33000;

// Indexed by the registry's code: bit 0 Ctrl, bit 1 Shift, bit 2 Alt.
constexpr std::array<std::uint32_t, 7> kModifierFlags = {
    0,       kModControl,           kModShift,           kModControl | kModShift,
    kModAlt, kModAlt | kModControl, kModAlt | kModShift,
};

}  // namespace

std::uint32_t DesktopModifiers(std::uint32_t modifierCode) {
  return modifierCode < kModifierFlags.size() ? kModifierFlags[modifierCode] : modifierCode;
}

// Codes 0 to 6 stand for the combinations of Ctrl, Shift and Alt; the one of all three, 7, and
// every combination with Win reach the desktop as their flags.
std::uint32_t ModifierCodeOf(std::uint32_t desktopModifiers) {
  for (std::uint32_t code = 0; code < kModifierFlags.size(); ++code) {
    if (kModifierFlags[code] == desktopModifiers) {
      return code;
    }
  }
  return desktopModifiers;
}

std::int32_t HotkeyRegistry::Register(WindowHandle window, WindowHandle receiver,
                                      std::uint32_t modifierCode, std::uint32_t key,
                                      KeyScope scope) {
  receiver_ = receiver;
  const std::uint32_t modifiers = DesktopModifiers(modifierCode);
  if (!previousProcedure_) {
    previousProcedure_ = platform_.InstallWindowProcedure(window, *this);
  }
  ++liveCount_;
  ++registrationCount_;
  lastIdentifier_ = kIdentifierBase + registrationCount_;
  const auto identifier = static_cast<std::int32_t>(lastIdentifier_);
  const bool registered = scope == KeyScope::Window
                              ? platform_.RegisterWindowKey(window, identifier, modifiers, key)
                              : platform_.RegisterGlobalHotkey(window, identifier, modifiers, key);
  return registered ? identifier : 0;
}

bool HotkeyRegistry::Unregister(WindowHandle window, std::int32_t identifier) {
  const bool unregistered = platform_.UnregisterGlobalHotkey(window, identifier);
  --liveCount_;
  if (previousProcedure_ && liveCount_ == 0) {
    platform_.RestoreWindowProcedure(window, *previousProcedure_);
    previousProcedure_.reset();
  }
  return unregistered;
}

bool HotkeyRegistry::IsHandedOut(std::uintptr_t identifier) const {
  return identifier >= static_cast<std::uintptr_t>(kFirstHotkeyIdentifier) &&
         identifier <= lastIdentifier_;
}

[[gnu::hot]] MessageResult HotkeyRegistry::OnMessage(WindowHandle window, const Message& message) {
  if (message.id == kHotkeyMessage && IsHandedOut(message.first)) {
    platform_.SendToWindow(receiver_, {kFeedbackMessage, message.first, 0});
  }
  // The registry is a window's procedure only while it holds the one it replaced.
  return platform_.CallPreviousProcedure(previousProcedure_.value_or(ProcedureRef{}), window,
                                         message);
}

}  // namespace pindrel
