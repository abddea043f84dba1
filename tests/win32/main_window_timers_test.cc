// The click timer while a loop other than the program's own runs on its thread: the desktop's
// loop while the window is dragged (which only gets and dispatches messages), an edit box's
// right-click menu (owned by the edit control, not by the main window) and a message box. The
// clicking goes on through each of them, and ends when the timer stops.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/window/main_window.h"
#include "recording_events.h"

namespace pindrel {
namespace {

constexpr DWORD kPlentyMs = 5000;
constexpr DWORD kSeveralTicksMs = 300;
constexpr std::int32_t kPeriodMs = 20;
constexpr std::size_t kTicksWanted = 3;
constexpr std::int32_t kStatusPeriodMs = 100;
// Long enough for kTicksWanted click ticks, however busy the machine.
constexpr std::size_t kStatusTicksAtMost = 50;
constexpr std::size_t kClickTicksAtMost = 250;
constexpr wchar_t kMessageBoxTitle[] = L"pindrel timers test";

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

  // Runs `loop`, a modal loop of the desktop's, with the click timer and the status timer
  // running, until `close` ends it: once both have ticked (the click timer enough times), or should
  // either not tick, after a generous time.
  template <typename Loop, typename Close>
  void RunModalLoop(Loop loop, Close close) {
    std::size_t statusTicks = 0;
    events_.react = [&](const RecordedEvent& event) {
      statusTicks += event.control == Control::时钟_提示 ? 1 : 0;
      const bool bothTicked = ClickTicks() >= kTicksWanted && statusTicks > 0;
      if (bothTicked || statusTicks >= kStatusTicksAtMost || ClickTicks() >= kClickTicksAtMost) {
        close();
      }
    };
    window_->StartTimer(Control::时钟_提示, kStatusPeriodMs);
    window_->StartTimer(Control::时钟_模拟点击, kPeriodMs);
    loop();
    events_.react = [](const RecordedEvent&) {};
    EXPECT_GE(ClickTicks(), kTicksWanted);
    EXPECT_GT(statusTicks, 0U) << "the status line stood still";
  }

  HWND Window() const { return window_->HandleOf(Control::MainWindow); }

  RecordingEvents events_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTimersTest, ClickTimerTicksThroughALoopThatOnlyGetsAndDispatches) {
  window_->StartTimer(Control::时钟_模拟点击, kPeriodMs);
  RunPlainLoop(kPlentyMs, [&] { return ClickTicks() >= kTicksWanted; });
  EXPECT_GE(ClickTicks(), kTicksWanted);
}

TEST_F(MainWindowTimersTest, ClickTimerTicksWhileAnEditBoxsMenuIsOpen) {
  ShowWindow(Window(), SW_SHOW);
  const HWND box = window_->HandleOf(Control::编辑框5);
  RECT place;
  GetWindowRect(box, &place);
  RunModalLoop(
      [&] {
        SendMessageW(box, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box),
                     MAKELPARAM(place.left + 5, place.top + 5));
      },
      [] { EndMenu(); });
}

TEST_F(MainWindowTimersTest, ClickTimerTicksWhileAMessageBoxIsOpen) {
  RunModalLoop([&] { MessageBoxW(Window(), L"", kMessageBoxTitle, MB_OK); },
               [] {
                 if (const HWND box = FindWindowW(L"#32770", kMessageBoxTitle)) {
                   PostMessageW(box, WM_COMMAND, IDOK, 0);
                 }
               });
}

TEST_F(MainWindowTimersTest, AStoppedClickTimerDoesNotTickInAnyLoop) {
  window_->StartTimer(Control::时钟_模拟点击, kPeriodMs);
  Sleep(kSeveralTicksMs);
  window_->StopTimer(Control::时钟_模拟点击);
  RunPlainLoop(kSeveralTicksMs, [] { return false; });
  EXPECT_EQ(ClickTicks(), 0U);
}

}  // namespace
}  // namespace pindrel
