// The main window's timers. The click timer is a ClickTimer, whose expiries reach the window as
// messages through whichever loop runs: the program's own, or the desktop's while a menu, a
// message box or a window drag runs, so the clicking goes on through them. The one-shot timer is
// a ClickTimer too, stopped at its first expiry, so that a press is held as long as asked, not
// rounded up to the clock tick. The other timers are SetTimer timers, and so are these two where
// no waitable timer could be set.
#include "platform/win32/window/main_window.h"

#include <utility>

namespace pindrel {

namespace {

constexpr Control kClickTimer = Control::时钟_模拟点击;

}  // namespace

// A menu still open is ended first, rather than left to notice by itself that its owner is gone.
void MainWindow::Destroy() {
  if (menuOpen_) {
    EndMenu();
  }
  clickTimer_.Stop();
  CancelRunOnce();
  window_.Reset();
}

void MainWindow::StartTimer(Control timer, std::int32_t periodMs) {
  if (!Alive()) {
    return;
  }
  const auto identifier = static_cast<UINT_PTR>(ControlIdentifier(timer));
  if (timer == kClickTimer && clickTimer_.Start(window_.Get(), periodMs)) {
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

// Should the next expiry fail to be set, SetTimer goes on at the same period.
void MainWindow::OnClickTimerExpiry() {
  if (!Alive() || !clickTimer_.TakeExpiry()) {
    return;
  }
  if (!clickTimer_.Running()) {
    SetTimer(window_.Get(), static_cast<UINT_PTR>(ControlIdentifier(kClickTimer)),
             static_cast<UINT>(clickTimer_.PeriodMs()), nullptr);
  }
  events_.OnEvent(kClickTimer, ControlEvent::Periodic, 0, 0);
}

bool MainWindow::RunOnceAfter(std::int32_t ms, std::function<void()> task) {
  CancelRunOnce();
  if (!Alive()) {
    return false;
  }
  taskDue_ = std::move(task);
  if (!onceTimer_.Start(window_.Get(), ms)) {
    SetTimer(window_.Get(), kOnceTimer, static_cast<UINT>(ms), nullptr);
  }
  return true;
}

void MainWindow::CancelRunOnce() {
  onceTimer_.Stop();
  if (Alive()) {
    KillTimer(window_.Get(), kOnceTimer);
  }
  taskDue_ = nullptr;
}

void MainWindow::OnOnceTimerExpiry() {
  if (Alive() && onceTimer_.TakeExpiry()) {
    RunTaskDue();
  }
}

// The task may start the timer anew, so it runs once the timer is at rest.
void MainWindow::RunTaskDue() {
  std::function<void()> task = std::exchange(taskDue_, nullptr);
  CancelRunOnce();
  if (task) {
    task();
  }
}

void MainWindow::OnTimer(WPARAM identifier) {
  if (identifier == kHeldKeyWatch) {
    WatchHeldKeys();
    return;
  }
  if (identifier == kOnceTimer) {
    RunTaskDue();
    return;
  }
  const std::optional<Control> timer = ControlWithIdentifier(identifier);
  if (timer && RowOf(*timer).kind == ControlKind::Timer) {
    events_.OnEvent(*timer, ControlEvent::Periodic, 0, 0);
  }
}

}  // namespace pindrel
