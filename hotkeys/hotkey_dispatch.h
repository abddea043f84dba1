// The program's five global hotkeys: their registration when the main window has been created,
// and the dispatch of each notification to the action of its key.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hotkeys/hotkey_registry.h"
#include "options/options.h"

namespace pindrel {

// The identifiers the registry handed out; 0 where the desktop refused the key.
struct HotkeyIdentifiers {
  std::array<std::int32_t, 3> capture{};  // F7, F8, F9
  std::int32_t escape = 0;
  std::int32_t toggle = 0;  // F4
};

// The actions the keys run.
class HotkeyActions {
 public:
  virtual void ToggleVisibility() = 0;    // F4
  virtual void CaptureTopLeft() = 0;      // F7
  virtual void CaptureBottomRight() = 0;  // F8
  virtual void StartClicking() = 0;       // F9
  virtual void CloseMainWindow() = 0;     // Esc

 protected:
  ~HotkeyActions() = default;
};

// Registers F7, F8, F9, Esc and F4, in that order and without modifiers, on the main window with
// the label 标签1 as receiver, and stores the identifiers.
void RegisterHotkeys(PlatformOps& platform, HotkeyRegistry& registry, HotkeyIdentifiers& ids);

// Why an action has no key although one was chosen for it.
enum class KeyTrouble : std::uint8_t {
  HeldElsewhere,  // the desktop refused it: another program, or another copy, holds it
  Shared,         // an earlier action has the same key
};

struct KeyProblem {
  KeyAction action;
  KeyTrouble trouble;
};

// Registers the keys `options` chooses, in the same order, on the same window and receiver; an
// action whose key is none gets no key, a key shared with an earlier action is not registered
// again, and a quit key scoped to the window acts only while the window is active. Returns the
// actions left without the key chosen for them.
std::vector<KeyProblem> RegisterHotkeys(PlatformOps& platform, HotkeyRegistry& registry,
                                        HotkeyIdentifiers& ids, const Options& options);

// Undoes every registration `ids` holds and clears them.
void UnregisterHotkeys(PlatformOps& platform, HotkeyRegistry& registry, HotkeyIdentifiers& ids);

// Runs the action of every key whose stored identifier equals `identifier`, F4 tested first.
void DispatchHotkey(const HotkeyIdentifiers& ids, std::int32_t identifier, HotkeyActions& actions);

}  // namespace pindrel
