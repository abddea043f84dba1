#include "app/window_actions.h"

#include <algorithm>
#include <cmath>

namespace pindrel {

namespace {
constexpr std::int32_t kMinimised = 2;
constexpr std::int32_t kMaximised = 3;
}  // namespace

void MainWindowState::SetDisplayState(std::int32_t state) {
  displayState_ = std::clamp(state, 0, kMaximised);
}

ShowCommand ShowCommandFor(std::int32_t displayState) {
  switch (displayState) {
    case kMinimised:
      return ShowCommand::ShowMinimised;
    case kMaximised:
      return ShowCommand::Maximise;
    default:
      return ShowCommand::Show;
  }
}

void MinimiseMainWindow(PlatformOps& platform, MainWindowState& window) {
  window.SetDisplayState(kMinimised);
  if (platform.IsMainWindowVisible()) {
    platform.ShowMainWindow(ShowCommand::Minimise);
  }
}

void CloseMainWindow(PlatformOps& platform, MainWindowState& window) {
  window.destroyMark = true;
  platform.PostToWindow(platform.HandleOf(Control::MainWindow), {kDestroyRequest, 0, 0});
}

void ToggleVisibility(PlatformOps& platform, MainWindowState& window, std::int32_t& hideCounter) {
  // The counter wraps past the largest value; the remainder's magnitude keeps the parity right.
  hideCounter = static_cast<std::int32_t>(static_cast<std::uint32_t>(hideCounter) + 1);
  const double remainder = std::fmod(static_cast<double>(hideCounter), 2.0);
  const bool visible = std::fabs(remainder) <= 1e-7;
  if (!visible) {
    platform.ShowMainWindow(ShowCommand::Hide);
    return;
  }
  if (window.firstShowPending) {
    window.firstShowPending = false;
    platform.ShowMainWindow(ShowCommandFor(window.DisplayState()));
    return;
  }
  platform.ShowMainWindow(ShowCommand::Show);
}

}  // namespace pindrel
