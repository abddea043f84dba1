// The main window's timers. The click timer is a ClickTimer that the message loop waits for; the
// other timers are SetTimer timers, and so is the click timer where no waitable timer could be
// set. While the desktop runs a loop of its own (the window being dragged, a menu), the message
// loop does not run, so a SetTimer poll then takes the click timer's expiries: the clicking goes
// on, at the poll's coarser steps, until the desktop's loop ends.
#include "platform/win32/main_window.h"

namespace pindrel {

namespace {

constexpr Control kClickTimer = Control::时钟_模拟点击;
// As often as SetTimer goes.
constexpr UINT kDesktopLoopPollMs = USER_TIMER_MINIMUM;

}  // namespace

void MainWindow::Destroy() {
  clickTimer_.Stop();
  window_.Reset();
}

void MainWindow::StartTimer(Control timer, std::int32_t periodMs) {
  if (!Alive()) {
    return;
  }
  const auto identifier = static_cast<UINT_PTR>(ControlIdentifier(timer));
  if (timer == kClickTimer && clickTimer_.Start(periodMs)) {
    KillTimer(window_.Get(), identifier);
    return;
  }
  SetTimer(window_.Get(), identifier, static_cast<UINT>(periodMs), nullptr);
}

void MainWindow::StopTimer(Control timer) {
  if (timer == kClickTimer) {
    clickTimer_.Stop();
  }
  if (Alive()) {
    KillTimer(window_.Get(), static_cast<UINT_PTR>(ControlIdentifier(timer)));
  }
}

HANDLE MainWindow::ClickTimerHandle() const {
  return Alive() ? clickTimer_.WaitHandle() : nullptr;
}

void MainWindow::OnClickTimerExpired() {
  if (Alive() && clickTimer_.Running()) {
    events_.OnEvent(kClickTimer, ControlEvent::Periodic, 0, 0);
  }
}

void MainWindow::OnTimer(WPARAM identifier) {
  if (identifier == kDesktopLoopPoll) {
    if (clickTimer_.TakeExpiry()) {
      OnClickTimerExpired();
    }
    return;
  }
  if (identifier == kHeldKeyWatch) {
    WatchHeldKeys();
    return;
  }
  const std::optional<Control> timer = ControlWithIdentifier(identifier);
  if (timer && RowOf(*timer).kind == ControlKind::Timer) {
    events_.OnEvent(*timer, ControlEvent::Periodic, 0, 0);
  }
}

void MainWindow::EnterDesktopLoop() {
  SetTimer(window_.Get(), kDesktopLoopPoll, kDesktopLoopPollMs, nullptr);
}

void MainWindow::LeaveDesktopLoop() {
  KillTimer(window_.Get(), kDesktopLoopPoll);
}

}  // namespace pindrel
