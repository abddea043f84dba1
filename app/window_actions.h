// What the program does to its own window: minimise it, ask for it to be destroyed, and hide or
// show it with F4.
#pragma once

#include <cstdint>

#include "platform/platform_ops.h"

namespace pindrel {

// The state the program keeps with its window.
class MainWindowState {
 public:
  // 0 normal, 1 centred, 2 minimised, 3 maximised; a written value is clamped to that range.
  std::int32_t DisplayState() const { return displayState_; }
  void SetDisplayState(std::int32_t state);

  // Set after the first show at start-up; the next show by F4 looks at the display state.
  bool firstShowPending = false;
  // Set by a destroy request until its message is dispatched.
  bool destroyMark = false;

 private:
  std::int32_t displayState_ = 1;
};

// How a window in `displayState` is shown: minimised, maximised, or plainly shown and activated.
ShowCommand ShowCommandFor(std::int32_t displayState);

// The 最小化 button: the display state becomes minimised, and a visible window is minimised.
void MinimiseMainWindow(PlatformOps& platform, MainWindowState& window);

// The 关闭 button and Esc: marks the window and posts its destroy request, then returns at once.
void CloseMainWindow(PlatformOps& platform, MainWindowState& window);

// F4: counts the press; an odd count hides the window, an even count shows it again.
void ToggleVisibility(PlatformOps& platform, MainWindowState& window, std::int32_t& hideCounter);

}  // namespace pindrel
