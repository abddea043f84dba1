// The desktop operations on Win32 as the program uses them: timers and the deferred destroy
// request arrive through the message loop, feedback messages are delivered synchronously, texts
// keep their characters through UTF-16, and a picture button reports a click only on a release
// over itself.
#include "platform/win32/win32_desktop.h"

#include <gtest/gtest.h>

#include <string>

#include "recording_events.h"

namespace pindrel {
namespace {

using Events = std::vector<RecordedEvent>;

class Win32DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_.CreateMainWindow(events_)); }
  void TearDown() override { desktop_.DestroyMainWindow(); }

  HWND Handle(Control control) { return reinterpret_cast<HWND>(desktop_.HandleOf(control).value); }

  Win32Desktop desktop_{GetModuleHandleW(nullptr)};
  RecordingEvents events_;
};

TEST_F(Win32DesktopTest, TimerTickRaisesItsControlsPeriodicEventThroughTheLoop) {
  events_.react = [&](const RecordedEvent&) { desktop_.PostQuit(7); };
  desktop_.StartTimer(Control::时钟_模拟点击, 20);
  EXPECT_EQ(desktop_.RunMessageLoop(), 7);
  ASSERT_FALSE(events_.events.empty());
  EXPECT_EQ(events_.events.front(),
            (RecordedEvent{Control::时钟_模拟点击, ControlEvent::Periodic, 0, 0}));
}

TEST_F(Win32DesktopTest, StoppedTimerRaisesNothing) {
  desktop_.StartTimer(Control::时钟_提示, 10);
  desktop_.StopTimer(Control::时钟_提示);
  SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(0); });
  desktop_.RunMessageLoop();
  EXPECT_TRUE(events_.events.empty());
}

TEST_F(Win32DesktopTest, DestroyRequestIsDeferredToTheLoop) {
  events_.react = [&](const RecordedEvent& event) {
    if (event.event == ControlEvent::DestroyMessage) {
      desktop_.DestroyMainWindow();
      desktop_.PostQuit(0);
    }
  };
  desktop_.PostToWindow(desktop_.HandleOf(Control::MainWindow), {kDestroyRequest, 0, 0});
  EXPECT_TRUE(events_.events.empty());
  EXPECT_EQ(desktop_.RunMessageLoop(), 0);
  EXPECT_FALSE(desktop_.IsMainWindowAlive());
  EXPECT_EQ(events_.events, (Events{{Control::MainWindow, ControlEvent::DestroyMessage, 0, 0}}));
}

TEST_F(Win32DesktopTest, FeedbackMessageToTheLabelIsHandledBeforeTheSendReturns) {
  desktop_.SendToWindow(desktop_.HandleOf(Control::标签1), {kFeedbackMessage, 33003, 0});
  EXPECT_EQ(events_.events, (Events{{Control::标签1, ControlEvent::Feedback, 33003, 0}}));
}

TEST_F(Win32DesktopTest, TextsKeepTheirCharactersInEveryKindOfControl) {
  const std::string text = "按F7获取（x：-12 y：345）ü€😀";
  for (Control control :
       {Control::编辑框1, Control::编辑框5, Control::提示标签3, Control::MainWindow}) {
    desktop_.WriteControlText(control, text);
    EXPECT_EQ(desktop_.ReadControlText(control), text);
  }
  desktop_.WriteControlText(Control::提示标签1, "");
  EXPECT_EQ(desktop_.ReadControlText(Control::提示标签1), "");
}

TEST_F(Win32DesktopTest, PictureButtonClicksOnlyWhenReleasedOverItself) {
  desktop_.ShowMainWindow(ShowCommand::Show);
  const HWND button = Handle(Control::开始模拟);
  const LPARAM centre = MAKELPARAM(48, 27);
  const LPARAM outside = MAKELPARAM(-200, -100);

  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  EXPECT_EQ(GetCapture(), button);
  SendMessageW(button, WM_LBUTTONUP, 0, outside);
  EXPECT_TRUE(events_.events.empty());
  EXPECT_NE(GetCapture(), button);

  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  SendMessageW(button, WM_LBUTTONUP, 0, centre);
  SendMessageW(button, WM_LBUTTONDBLCLK, MK_LBUTTON, centre);
  SendMessageW(button, WM_LBUTTONUP, 0, centre);
  EXPECT_EQ(events_.events, Events(2, {Control::开始模拟, ControlEvent::Click, 0, 0}));
}

}  // namespace
}  // namespace pindrel
