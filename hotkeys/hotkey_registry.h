// HotkeyRegistry turns presses of global hotkeys into feedback messages for one receiver control.
// The first registration installs the registry as the owning window's procedure; from then on it
// sees every message of that window, notifies the receiver of each hotkey press it handed out an
// identifier for, and passes every message on to the procedure it replaced.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform_ops.h"

namespace pindrel {

inline constexpr std::int32_t kFirstHotkeyIdentifier = 33001;

// The desktop's modifier flags for the registry's modifier code, whose bits 0, 1 and 2 stand for
// Ctrl, Shift and Alt. Codes 7 and above reach the desktop unchanged.
std::uint32_t DesktopModifiers(std::uint32_t modifierCode);
// The registry's modifier code for the desktop's modifier flags: DesktopModifiers reads it back.
std::uint32_t ModifierCodeOf(std::uint32_t desktopModifiers);

class HotkeyRegistry final : public WindowProcedure {
 public:
  explicit HotkeyRegistry(PlatformOps& platform) : platform_(platform) {}
  HotkeyRegistry(const HotkeyRegistry&) = delete;
  HotkeyRegistry& operator=(const HotkeyRegistry&) = delete;

  // Registers `key` with `modifierCode` on `window`, notifying `receiver` from now on (for every
  // hotkey, also the earlier ones). Returns the new identifier, or 0 when the desktop refused;
  // the identifier number is used up either way. A key of the window's scope acts only while the
  // window is active.
  std::int32_t Register(WindowHandle window, WindowHandle receiver, std::uint32_t modifierCode,
                        std::uint32_t key, KeyScope scope = KeyScope::Desktop);

  // Undoes a registration; when none is left, the window gets its previous procedure back.
  bool Unregister(WindowHandle window, std::int32_t identifier);

  MessageResult OnMessage(WindowHandle window, const Message& message) override;

 private:
  bool IsHandedOut(std::uintptr_t identifier) const;

  PlatformOps& platform_;
  std::optional<ProcedureRef> previousProcedure_;
  WindowHandle receiver_;
  std::uint32_t registrationCount_ = 0;
  std::uint32_t lastIdentifier_ = 0;
  std::int32_t liveCount_ = 0;
};

}  // namespace pindrel
