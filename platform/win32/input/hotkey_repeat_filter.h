// Tells a new press of a hotkey from the desktop's auto-repeat while its key is held. A hotkey
// message whose key has stayed down since that hotkey's last accepted message is a repeat; the
// key's release, once seen, makes its next message a new press again. A message handled only
// after its key came up may still be the last repeat of the hold, posted just before the release
// while the program was busy: one posted within a repeat's interval of the hold's previous repeat
// is taken for that. Free of desktop calls: the backend reports the messages, with the time each
// was posted (ms, the desktop's tick count), and the releases it observes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pindrel {

class HotkeyRepeatFilter {
 public:
  // A hotkey message for `identifier`, whose key is `key` and still down: true when it is a new
  // press (which from now on counts as held), false when it repeats a press whose key has not been
  // released.
  bool Accept(std::uintptr_t identifier, std::uint32_t key, std::uint32_t postedAtMs = 0);

  // A hotkey message whose key is up again as it is handled: the key was released, and the
  // message is a new press unless it is the last repeat of the hold that has just ended.
  bool AcceptAfterRelease(std::uintptr_t identifier, std::uint32_t key, std::uint32_t postedAtMs);

  // The key has been seen up: every hotkey held on it may be pressed anew.
  void OnKeyReleased(std::uint32_t key);

  // Ends, as releases do, the holds that no message has renewed for longer than a held key takes
  // to repeat: their key came up unseen (Wine, for one, keeps a key down once the release went to
  // no window of its own, as when F4 hides the window), or the desktop does not repeat hotkeys,
  // and then no repeat is left to drop. Without this the watch would poll such a key for ever.
  void ForgetQuietHolds(std::uint32_t nowMs);

  // The keys of the presses still held, each once, to be watched for their release.
  std::vector<std::uint32_t> HeldKeys() const;
  bool AnyHeld() const { return !held_.empty(); }

 private:
  struct HeldPress {
    std::uintptr_t identifier;
    std::uint32_t key;
    std::uint32_t lastPostedAtMs;  // of the press's latest message, the press or a repeat
    bool repeated;
  };
  // Longer than a keyboard's repeat interval at the usual rates (25 to 30 a second), shorter than
  // a release and a new press of the key take a hand.
  static constexpr std::uint32_t kRepeatTailMs = 80;
  // Longer than the delay before a held key's first repeat at any usual setting (Windows: 250 to
  // 1000 ms; X servers and desktops: 500 or 660 ms by default).
  static constexpr std::uint32_t kQuietHoldMs = 2000;
  // More presses than the program has hotkeys can only come from made-up messages; past this
  // many, presses are accepted without being remembered, so the list stays small.
  static constexpr std::size_t kMostHeld = 16;

  std::vector<HeldPress> held_;
};

}  // namespace pindrel
