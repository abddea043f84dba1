// The desktop operations on Win32 as the program uses them: timers and the deferred destroy
// request arrive through the message loop, feedback messages are delivered synchronously, texts
// keep their characters through UTF-16, a label is rewritten and repainted only when its text
// changes, at once while it can be seen and once shown while it cannot, while an edit box takes
// every write, and a picture button reports a click only on a
// release over itself.
#include "platform/win32/win32_desktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_events.h"
#include "window_pixels.h"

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

// Counts the text writes and paints that reach a window, then passes them on.
class WriteAndPaintCounter final : public WindowProcedure {
 public:
  explicit WriteAndPaintCounter(PlatformOps& desktop) : desktop_(desktop) {}
  ProcedureRef previous;
  int writes = 0;
  int paints = 0;

  MessageResult OnMessage(WindowHandle window, const Message& message) override {
    writes += message.id == WM_SETTEXT ? 1 : 0;
    paints += message.id == WM_PAINT ? 1 : 0;
    return desktop_.CallPreviousProcedure(previous, window, message);
  }

 private:
  PlatformOps& desktop_;
};

// The pixels a full paint of the window gives.
std::vector<COLORREF> PixelsRepainted(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  return PixelsOnScreen(window);
}

TEST_F(Win32DesktopTest, LabelIsRewrittenAndRepaintedOnlyWhenItsTextChanges) {
  desktop_.ShowMainWindow(ShowCommand::Show);
  desktop_.WriteControlText(Control::提示标签1, "X坐标12  Y坐标34");
  const HWND labelWindow = Handle(Control::提示标签1);
  const std::vector<COLORREF> before = PixelsRepainted(labelWindow);
  const WindowHandle label = desktop_.HandleOf(Control::提示标签1);
  WriteAndPaintCounter counter(desktop_);
  counter.previous = desktop_.InstallWindowProcedure(label, counter);

  desktop_.WriteControlText(Control::提示标签1, "X坐标12  Y坐标34");
  EXPECT_EQ(counter.writes, 0);
  EXPECT_EQ(counter.paints, 0);

  desktop_.WriteControlText(Control::提示标签1, "X坐标12  Y坐标35");
  EXPECT_EQ(counter.writes, 1);
  const std::vector<COLORREF> after = PixelsOnScreen(labelWindow);
  EXPECT_NE(after, before) << "the new text is on the screen before any message is handled";
  EXPECT_EQ(PixelsRepainted(labelWindow), after) << "and drawn as a full paint draws it";
  EXPECT_EQ(desktop_.ReadControlText(Control::提示标签1), "X坐标12  Y坐标35");
  desktop_.RestoreWindowProcedure(label, counter.previous);
}

TEST_F(Win32DesktopTest, LabelWrittenWhileHiddenShowsItsNewTextOnceShown) {
  const HWND main = Handle(Control::MainWindow);
  const HWND label = Handle(Control::提示标签2);
  desktop_.ShowMainWindow(ShowCommand::Show);
  desktop_.WriteControlText(Control::提示标签2, "2026年12月14日4时16分22秒");
  const std::vector<COLORREF> before = PixelsRepainted(label);
  desktop_.WriteControlText(Control::提示标签2, "2026年12月14日4时16分23秒");
  const std::vector<COLORREF> expected = PixelsRepainted(label);
  desktop_.WriteControlText(Control::提示标签2, "2026年12月14日4时16分22秒");
  ASSERT_EQ(PixelsRepainted(label), before);

  desktop_.ShowMainWindow(ShowCommand::Hide);
  desktop_.WriteControlText(Control::提示标签2, "2026年12月14日4时16分23秒");
  desktop_.ShowMainWindow(ShowCommand::Show);
  RedrawWindow(main, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_EQ(PixelsOnScreen(label), expected);
}

// Short texts are compared in fixed buffers and long ones in the heap: a text that only grew or
// shrank past either side of that line is still a change, and every length reads back whole.
TEST_F(Win32DesktopTest, LabelNoticesATextThatOnlyGrewOrShrank) {
  const WindowHandle label = desktop_.HandleOf(Control::提示标签1);
  WriteAndPaintCounter counter(desktop_);
  counter.previous = desktop_.InstallWindowProcedure(label, counter);
  const std::string chinese21 = [] {
    std::string text;
    for (int i = 0; i < 21; ++i) {
      text += "坐";
    }
    return text;
  }();
  const std::vector<std::string> texts = {std::string(64, 'a'),
                                          std::string(65, 'a'),
                                          std::string(64, 'a'),
                                          std::string(63, 'a'),
                                          std::string(300, 'a'),
                                          std::string(64, 'a'),
                                          "",
                                          chinese21,
                                          chinese21 + "a"};
  int changes = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE("write " + std::to_string(i + 1));
    desktop_.WriteControlText(Control::提示标签1, texts[i]);
    changes += (i == 0 || texts[i] != texts[i - 1]) ? 1 : 0;
    EXPECT_EQ(counter.writes, changes);
    EXPECT_EQ(desktop_.ReadControlText(Control::提示标签1), texts[i]);
    desktop_.WriteControlText(Control::提示标签1, texts[i]);
    EXPECT_EQ(counter.writes, changes) << "the same text again is left out";
  }
  desktop_.RestoreWindowProcedure(label, counter.previous);
}

TEST_F(Win32DesktopTest, EditBoxTakesEveryWriteEvenOfItsOwnText) {
  desktop_.WriteControlText(Control::编辑框1, "120");
  const WindowHandle box = desktop_.HandleOf(Control::编辑框1);
  WriteAndPaintCounter counter(desktop_);
  counter.previous = desktop_.InstallWindowProcedure(box, counter);
  desktop_.WriteControlText(Control::编辑框1, "120");
  EXPECT_EQ(counter.writes, 1);
  desktop_.RestoreWindowProcedure(box, counter.previous);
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
