#include "platform/x11/wayland/shortcut_repeats.h"

#include <algorithm>

namespace pindrel::x11 {

bool ShortcutRepeats::IsNewPress(std::string_view shortcutId) {
  if (std::find(held_.begin(), held_.end(), shortcutId) != held_.end()) {
    return false;
  }
  held_.emplace_back(shortcutId);
  return true;
}

void ShortcutRepeats::OnRelease(std::string_view shortcutId) {
  std::erase(held_, shortcutId);
}

}  // namespace pindrel::x11
