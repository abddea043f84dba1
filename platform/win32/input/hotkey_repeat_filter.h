// Tells a new press of a hotkey from the desktop's auto-repeat while its key is held. A hotkey
// message whose key has stayed down since that hotkey's last accepted message is a repeat; the
// key's release, once seen, makes its next message a new press again. Free of desktop calls: the
// backend reports the messages and the releases it observes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pindrel {

class HotkeyRepeatFilter {
 public:
  // A hotkey message for `identifier`, whose key is `key`: true when it is a new press (which
  // from now on counts as held), false when it repeats a press whose key has not been released.
  bool Accept(std::uintptr_t identifier, std::uint32_t key);

  // The key has been seen up: every hotkey held on it may be pressed anew.
  void OnKeyReleased(std::uint32_t key);

  // The keys of the presses still held, each once, to be watched for their release.
  std::vector<std::uint32_t> HeldKeys() const;
  bool AnyHeld() const { return !held_.empty(); }

 private:
  struct HeldPress {
    std::uintptr_t identifier;
    std::uint32_t key;
  };
  // More presses than the program has hotkeys can only come from made-up messages; past this
  // many, presses are accepted without being remembered, so the list stays small.
  static constexpr std::size_t kMostHeld = 16;

  std::vector<HeldPress> held_;
};

}  // namespace pindrel
