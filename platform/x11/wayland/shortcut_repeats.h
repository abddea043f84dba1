// Tells a shortcut's press from the auto-repeat of its held key: while the key is held, KDE's
// portal sends the shortcut's Activated signal again at the keyboard's repeat rate, and its
// Deactivated signal once, at the release. Only the first activation counts, as only the first
// press of a grabbed key does on X11.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pindrel::x11 {

class ShortcutRepeats {
 public:
  // Records the activation; true when it is a new press and not a repeat.
  bool IsNewPress(std::string_view shortcutId);
  void OnRelease(std::string_view shortcutId);
  // A new session: no key is held in it yet.
  void Forget() { held_.clear(); }

 private:
  std::vector<std::string> held_;
};

}  // namespace pindrel::x11
