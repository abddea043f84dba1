// Clicks of another button, double clicks and held presses, made through the desktop as the
// program makes them: first with a mouse that records which buttons are sent, in which pieces of
// input and when, then with Windows' own mouse over a window that records what it receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/win32/win32_desktop.h"
#include "recording_events.h"

namespace pindrel {
namespace {

using Batch = std::vector<DWORD>;

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A mouse whose cursor and buttons record what the desktop does with them: each piece of input
// sent, with its moment, and each left click made the way the left click is made.
class RecordingMouse final : public CursorServices, public ButtonServices {
 public:
  struct Sent {
    Batch presses;
    POINT at;
    std::int64_t atMs;
  };

  POINT at = {0, 0};
  bool swapped = false;
  bool cursorStuck = false;
  std::vector<Sent> sent;
  std::vector<POINT> leftClicks;

  bool Read(POINT& where) override {
    where = at;
    return true;
  }
  bool MoveTo(POINT where) override {
    if (cursorStuck) {
      return false;
    }
    at = where;
    return true;
  }
  void ClickPrimaryButton() override { leftClicks.push_back(at); }
  bool Swapped() override { return swapped; }
  void Send(std::span<const DWORD> presses) override {
    sent.push_back({Batch(presses.begin(), presses.end()), at, NowMs()});
  }

  std::vector<Batch> Batches() const {
    std::vector<Batch> batches;
    for (const Sent& piece : sent) {
      batches.push_back(piece.presses);
    }
    return batches;
  }
};

constexpr DWORD kLeftDown = MOUSEEVENTF_LEFTDOWN;
constexpr DWORD kLeftUp = MOUSEEVENTF_LEFTUP;
constexpr DWORD kRightDown = MOUSEEVENTF_RIGHTDOWN;
constexpr DWORD kRightUp = MOUSEEVENTF_RIGHTUP;
constexpr DWORD kMiddleDown = MOUSEEVENTF_MIDDLEDOWN;
constexpr DWORD kMiddleUp = MOUSEEVENTF_MIDDLEUP;
// Far longer than any test waits: a press held this long is only ever released by something else.
constexpr std::int32_t kLongHoldMs = 60 * 1000;
// Longer than any short hold takes to end, however busy the machine.
constexpr std::int64_t kPlentyMs = 5000;

class StyledClicksTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_->CreateMainWindow(events_)); }
  void TearDown() override {
    if (desktop_) {
      desktop_->DestroyMainWindow();
    }
  }

  // Runs the program's message loop until `done`, checked at every event and every 10 ms, or
  // until plenty of time has passed.
  template <typename Done>
  void RunLoopUntil(Done done) {
    const std::int64_t end = NowMs() + kPlentyMs;
    events_.react = [&](const RecordedEvent&) {
      if (done() || NowMs() > end) {
        desktop_->PostQuit(0);
      }
    };
    desktop_->StartTimer(Control::时钟_提示, 10);
    desktop_->RunMessageLoop();
    desktop_->StopTimer(Control::时钟_提示);
    events_.react = [](const RecordedEvent&) {};
  }

  std::size_t StatusTicks() const {
    return static_cast<std::size_t>(
        std::count(events_.events.begin(), events_.events.end(),
                   RecordedEvent{Control::时钟_提示, ControlEvent::Periodic, 0, 0}));
  }

  RecordingMouse mouse_;
  RecordingEvents events_;
  std::unique_ptr<Win32Desktop> desktop_ =
      std::make_unique<Win32Desktop>(GetModuleHandleW(nullptr), mouse_, mouse_);
};

struct ButtonCase {
  const char* name;
  ClickStyle style;
  bool swapped;
  std::vector<Batch> sent;
};

// Each click is one piece of input, a double click's two clicks back to back in it; primary and
// secondary are the physical buttons the swap setting of the moment makes of them.
TEST_F(StyledClicksTest, EachButtonIsSentAsThePhysicalButtonThatDoesItsWork) {
  const Batch left = {kLeftDown, kLeftUp};
  const Batch right = {kRightDown, kRightUp};
  const Batch middle = {kMiddleDown, kMiddleUp};
  const Batch leftTwice = {kLeftDown, kLeftUp, kLeftDown, kLeftUp};
  const Batch rightTwice = {kRightDown, kRightUp, kRightDown, kRightUp};
  const Batch middleTwice = {kMiddleDown, kMiddleUp, kMiddleDown, kMiddleUp};
  const std::vector<ButtonCase> cases = {
      {"secondary", {MouseButton::Secondary}, false, {right}},
      {"secondary, swapped", {MouseButton::Secondary}, true, {left}},
      {"primary, swapped", {MouseButton::Primary, false, 0}, true, {}},
      {"middle", {MouseButton::Middle}, false, {middle}},
      {"middle, swapped", {MouseButton::Middle}, true, {middle}},
      {"double primary", {MouseButton::Primary, true}, false, {leftTwice}},
      {"double primary, swapped", {MouseButton::Primary, true}, true, {rightTwice}},
      {"double secondary", {MouseButton::Secondary, true}, false, {rightTwice}},
      {"double middle, swapped", {MouseButton::Middle, true}, true, {middleTwice}},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    mouse_.sent.clear();
    mouse_.swapped = c.swapped;
    desktop_->ClickAt({40, 50}, c.style);
    EXPECT_EQ(mouse_.Batches(), c.sent);
    for (const RecordingMouse::Sent& piece : mouse_.sent) {
      EXPECT_EQ(piece.at.x, 40);
      EXPECT_EQ(piece.at.y, 50);
    }
  }
  // The primary button released at once is the left click as it always was, the only one.
  EXPECT_EQ(mouse_.leftClicks.size(), 1U);
}

TEST_F(StyledClicksTest, ACursorThatCannotBeMovedGetsNoClick) {
  mouse_.cursorStuck = true;
  for (const ClickStyle& style :
       {ClickStyle{MouseButton::Secondary}, ClickStyle{MouseButton::Middle, true},
        ClickStyle{MouseButton::Primary, false, 50}}) {
    desktop_->ClickAt({40, 50}, style);
  }
  EXPECT_TRUE(mouse_.sent.empty());
  EXPECT_TRUE(mouse_.leftClicks.empty());
}

// The press is released by the window's timer while the program's loop goes on: the status timer
// ticks meanwhile. The release goes to the button pressed, although the buttons have been swapped
// since, and it comes no sooner than asked.
TEST_F(StyledClicksTest, AHeldPressIsReleasedLaterWhileTheProgramGoesOn) {
  constexpr std::int32_t kHoldMs = 150;
  desktop_->ClickAt({40, 50}, {MouseButton::Secondary, false, kHoldMs});
  ASSERT_EQ(mouse_.Batches(), (std::vector<Batch>{{kRightDown}}));
  mouse_.swapped = true;
  std::size_t ticksBeforeRelease = 0;
  RunLoopUntil([&] {
    ticksBeforeRelease = mouse_.sent.size() < 2 ? StatusTicks() : ticksBeforeRelease;
    return mouse_.sent.size() >= 2;
  });
  ASSERT_EQ(mouse_.Batches(), (std::vector<Batch>{{kRightDown}, {kRightUp}}));
  EXPECT_GE(mouse_.sent[1].atMs - mouse_.sent[0].atMs, kHoldMs);
  EXPECT_GE(ticksBeforeRelease, 3U) << "the program stood still while the press was held";
}

// Each press of a double click is held; the second is made at the point, where the cursor is put
// back should it have been moved meanwhile.
TEST_F(StyledClicksTest, EachPressOfADoubleClickIsHeld) {
  constexpr std::int32_t kHoldMs = 60;
  desktop_->ClickAt({40, 50}, {MouseButton::Primary, true, kHoldMs});
  mouse_.at = {300, 300};
  RunLoopUntil([&] { return mouse_.sent.size() >= 4; });
  ASSERT_EQ(mouse_.Batches(), (std::vector<Batch>{{kLeftDown}, {kLeftUp}, {kLeftDown}, {kLeftUp}}));
  EXPECT_GE(mouse_.sent[1].atMs - mouse_.sent[0].atMs, kHoldMs);
  EXPECT_GE(mouse_.sent[3].atMs - mouse_.sent[2].atMs, kHoldMs);
  EXPECT_EQ(mouse_.sent[2].at.x, 40);
  EXPECT_EQ(mouse_.sent[2].at.y, 50);
}

// Whatever comes before the release of a held press releases it first, at once, and its timer
// then releases nothing more.
TEST_F(StyledClicksTest, ANewClickReleasesAPressStillHeldFirst) {
  desktop_->ClickAt({40, 50}, {MouseButton::Middle, true, kLongHoldMs});
  desktop_->ClickAt({60, 70}, {MouseButton::Secondary, false, 0});
  desktop_->ClickAt({80, 90}, {MouseButton::Primary, false, kLongHoldMs});
  desktop_->LeftClickAt({100, 110});
  EXPECT_EQ(mouse_.Batches(),
            (std::vector<Batch>{
                {kMiddleDown}, {kMiddleUp}, {kRightDown, kRightUp}, {kLeftDown}, {kLeftUp}}));
  EXPECT_EQ(mouse_.leftClicks.size(), 1U);
  mouse_.sent.clear();
  const std::int64_t end = NowMs() + 300;
  RunLoopUntil([&] { return NowMs() > end; });
  EXPECT_TRUE(mouse_.sent.empty());
}

TEST_F(StyledClicksTest, TheWindowsEndReleasesAPressStillHeld) {
  desktop_->ClickAt({40, 50}, {MouseButton::Secondary, false, kLongHoldMs});
  desktop_->DestroyMainWindow();
  EXPECT_EQ(mouse_.Batches(), (std::vector<Batch>{{kRightDown}, {kRightUp}}));

  // And the desktop's end, should the window still be there.
  mouse_.sent.clear();
  ASSERT_TRUE(desktop_->CreateMainWindow(events_));
  desktop_->ClickAt({40, 50}, {MouseButton::Middle, false, kLongHoldMs});
  desktop_.reset();
  EXPECT_EQ(mouse_.Batches(), (std::vector<Batch>{{kMiddleDown}, {kMiddleUp}}));
}

// A window that records the mouse buttons it receives, as Windows makes the messages of them.
class ButtonTarget {
 public:
  ButtonTarget() {
    WNDCLASSW windowClass = {};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = Record;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"PindrelStyledClickTarget";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"", WS_POPUP, 100, 100,
                              400, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&received));
    ShowWindow(window_, SW_SHOW);
  }
  ~ButtonTarget() { DestroyWindow(window_); }
  ButtonTarget(const ButtonTarget&) = delete;
  ButtonTarget& operator=(const ButtonTarget&) = delete;

  HWND Window() const { return window_; }
  std::vector<UINT> received;

 private:
  static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM first, LPARAM second) {
    auto* received = reinterpret_cast<std::vector<UINT>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK && received != nullptr) {
      received->push_back(message);
    }
    return DefWindowProcW(window, message, first, second);
  }

  HWND window_;
};

class SwappedButtons {
 public:
  explicit SwappedButtons(bool swapped) : previous_(SwapMouseButton(swapped)) {}
  ~SwappedButtons() { SwapMouseButton(previous_); }
  SwappedButtons(const SwappedButtons&) = delete;
  SwappedButtons& operator=(const SwappedButtons&) = delete;

 private:
  BOOL previous_;
};

struct ReceivedCase {
  const char* name;
  ClickStyle style;
  bool swapped;
  std::vector<UINT> received;
};

// Windows' own mouse: a window that takes double clicks sees a double click as one, held presses
// or not. (Wine leaves injected buttons unswapped, so the window receives the physical button
// sent.) Each case clicks at a point of its own, so that no two cases make a double click.
TEST(StyledClicksOnTheDesktopTest, AWindowReceivesTheButtonsAndTheDoubleClicksMade) {
  const std::vector<ReceivedCase> cases = {
      {"secondary", {MouseButton::Secondary}, false, {WM_RBUTTONDOWN, WM_RBUTTONUP}},
      {"secondary, swapped", {MouseButton::Secondary}, true, {WM_LBUTTONDOWN, WM_LBUTTONUP}},
      {"middle", {MouseButton::Middle}, true, {WM_MBUTTONDOWN, WM_MBUTTONUP}},
      {"double primary",
       {MouseButton::Primary, true},
       false,
       {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
      {"double middle, held",
       {MouseButton::Middle, true, 60},
       false,
       {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_MBUTTONUP}},
  };
  RecordingEvents events;
  Win32Desktop desktop(GetModuleHandleW(nullptr));
  ASSERT_TRUE(desktop.CreateMainWindow(events));
  ButtonTarget target;
  std::int32_t x = 120;
  for (const ReceivedCase& c : cases) {
    SCOPED_TRACE(c.name);
    target.received.clear();
    const SwappedButtons setting(c.swapped);
    desktop.ClickAt({x, 150}, c.style);
    x += 60;
    const std::int64_t end = NowMs() + kPlentyMs;
    while (target.received.size() < c.received.size() && NowMs() < end) {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
      }
      Sleep(5);
    }
    EXPECT_EQ(target.received, c.received);
  }
  desktop.DestroyMainWindow();
}

}  // namespace
}  // namespace pindrel
