// The click timer while the desktop runs a loop of its own (the window dragged by its background,
// a menu): that loop only gets and dispatches messages, never waiting for the click timer, so the
// window's poll must tick it from the loop's start to its end, and only then.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/main_window.h"
#include "recording_events.h"

namespace pindrel {
namespace {

constexpr DWORD kPlentyMs = 5000;
constexpr DWORD kSeveralTicksMs = 300;

class MainWindowTimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = MainWindow::Create(GetModuleHandleW(nullptr), events_);
    ASSERT_NE(window_, nullptr);
  }

  std::size_t ClickTicks() const {
    return static_cast<std::size_t>(
        std::count(events_.events.begin(), events_.events.end(),
                   RecordedEvent{Control::时钟_模拟点击, ControlEvent::Periodic, 0, 0}));
  }

  // Gets and dispatches messages as the desktop's own loops do, until `enough` or `ms` pass.
  template <typename Enough>
  void RunPlainLoop(DWORD ms, Enough enough) {
    const DWORD end = GetTickCount() + ms;
    while (GetTickCount() < end && !enough()) {
      MSG message;
      if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT) == WAIT_OBJECT_0) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
          DispatchMessageW(&message);
        }
      }
    }
  }

  HWND Window() const { return window_->HandleOf(Control::MainWindow); }

  RecordingEvents events_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTimersTest, ClickTimerTicksThroughTheDesktopsOwnLoopsWhileTheyRun) {
  window_->StartTimer(Control::时钟_模拟点击, 20);
  for (const UINT enter : {WM_ENTERSIZEMOVE, WM_ENTERMENULOOP}) {
    SCOPED_TRACE(enter == WM_ENTERSIZEMOVE ? "moving" : "menu");
    events_.events.clear();
    SendMessageW(Window(), enter, 0, 0);
    RunPlainLoop(kPlentyMs, [&] { return ClickTicks() >= 3; });
    EXPECT_GE(ClickTicks(), 3U);

    SendMessageW(Window(), enter == WM_ENTERSIZEMOVE ? WM_EXITSIZEMOVE : WM_EXITMENULOOP, 0, 0);
    events_.events.clear();
    RunPlainLoop(kSeveralTicksMs, [] { return false; });
    EXPECT_EQ(ClickTicks(), 0U);
  }
}

TEST_F(MainWindowTimersTest, AStoppedClickTimerDoesNotTickInTheDesktopsLoops) {
  window_->StartTimer(Control::时钟_模拟点击, 20);
  window_->StopTimer(Control::时钟_模拟点击);
  SendMessageW(Window(), WM_ENTERSIZEMOVE, 0, 0);
  RunPlainLoop(kSeveralTicksMs, [] { return false; });
  SendMessageW(Window(), WM_EXITSIZEMOVE, 0, 0);
  EXPECT_EQ(ClickTicks(), 0U);
  EXPECT_EQ(window_->ClickTimerHandle(), nullptr);
}

}  // namespace
}  // namespace pindrel
