// Keys the window takes for the program, on the real window: the menu keys, which ask for the
// settings menu wherever the focus is, and the keys taken while the user gives an action a new
// key, from the window's loop and from below the hotkeys of every program. Each story is a run of
// key messages or events with the modifiers held, whether the window took each, and what it
// raised.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/system/text_conversion.h"
#include "platform/win32/win32_desktop.h"
#include "recording_events.h"

namespace pindrel {
namespace {

enum Held : unsigned { kNone = 0, kCtrl = 1, kShift = 2, kAlt = 4, kRightWin = 8 };

void Hold(unsigned held) {
  std::array<BYTE, 256> state{};
  state[VK_CONTROL] = (held & kCtrl) != 0 ? 0x80 : 0;
  state[VK_SHIFT] = (held & kShift) != 0 ? 0x80 : 0;
  state[VK_MENU] = (held & kAlt) != 0 ? 0x80 : 0;
  state[VK_RWIN] = (held & kRightWin) != 0 ? 0x80 : 0;
  SetKeyboardState(state.data());
}

// The desktop's mark of a key message that repeats a press held.
constexpr LPARAM kRepeat = 1 << 30;

struct Step {
  std::string name;
  UINT message;
  WPARAM key;
  unsigned held;
  LPARAM flags;
  bool taken;
  std::vector<RecordedEvent> raised;
};

class KeyCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = MainWindow::Create(GetModuleHandleW(nullptr), events_);
    ASSERT_NE(window_, nullptr);
    ShowWindow(window_->HandleOf(Control::MainWindow), SW_SHOW);
    corner_ = {0, 0};
    ClientToScreen(window_->HandleOf(Control::MainWindow), &corner_);
  }
  void TearDown() override { Hold(kNone); }

  // Hands each step's message, meant for `where`, to the window's loop filter.
  void Run(Control where, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      events_.events.clear();
      Hold(step.held);
      const MSG message = {window_->HandleOf(where), step.message, step.key, step.flags, 0, {}};
      EXPECT_EQ(window_->TakeFromLoop(message), step.taken);
      EXPECT_EQ(events_.events, step.raised);
    }
  }

  RecordedEvent Captured(std::uint32_t modifiers, std::uint32_t key) const {
    return {Control::MainWindow, ControlEvent::KeyCaptured, static_cast<std::int32_t>(modifiers),
            static_cast<std::int32_t>(key)};
  }

  RecordedEvent MenuAsked() const {
    return {Control::MainWindow, ControlEvent::MenuRequest, corner_.x, corner_.y};
  }

  RecordingEvents events_;
  std::unique_ptr<MainWindow> window_;
  POINT corner_{};
};

TEST_F(KeyCaptureTest, MenuKeysAskForTheMenuAtTheCornerOncePerPress) {
  Run(Control::编辑框3, {
                            {"Shift+F10", WM_SYSKEYDOWN, VK_F10, kShift, 0, true, {MenuAsked()}},
                            {"F10 let go", WM_SYSKEYUP, VK_F10, kShift, 0, true, {}},
                            {"Menu key", WM_KEYDOWN, VK_APPS, kNone, 0, true, {MenuAsked()}},
                            {"Menu key held", WM_KEYDOWN, VK_APPS, kNone, kRepeat, true, {}},
                            {"Menu key let go", WM_KEYUP, VK_APPS, kNone, 0, true, {}},
                            {"F10", WM_SYSKEYDOWN, VK_F10, kNone, 0, false, {}},
                            {"Ctrl+Shift+F10", WM_SYSKEYDOWN, VK_F10, kCtrl | kShift, 0, false, {}},
                            {"Ctrl+Menu key", WM_KEYDOWN, VK_APPS, kCtrl, 0, false, {}},
                        });
  Run(Control::MainWindow, {{"Menu key", WM_KEYDOWN, VK_APPS, kNone, 0, true, {MenuAsked()}}});
}

TEST_F(KeyCaptureTest, WhileKeysAreTakenEachNewPressIsReportedAndNothingElseSeesIt) {
  window_->BeginKeyCapture();
  Run(Control::编辑框5,
      {
          {"Ctrl", WM_KEYDOWN, VK_CONTROL, kCtrl, 0, true, {}},
          {"Ctrl+F9", WM_KEYDOWN, VK_F9, kCtrl, 0, true, {Captured(kModControl, VK_F9)}},
          {"Ctrl+F9 held", WM_KEYDOWN, VK_F9, kCtrl, kRepeat, true, {}},
          {"F9 let go", WM_KEYUP, VK_F9, kCtrl, 0, true, {}},
          {"Ctrl let go", WM_KEYUP, VK_CONTROL, kNone, 0, true, {}},
          {"Alt", WM_SYSKEYDOWN, VK_MENU, kAlt, 0, true, {}},
          {"Alt+X", WM_SYSKEYDOWN, 'X', kAlt, 0, true, {Captured(kModAlt, 'X')}},
          {"its character", WM_SYSCHAR, 'x', kAlt, 0, true, {}},
          {"F10", WM_SYSKEYDOWN, VK_F10, kNone, 0, true, {Captured(0, VK_F10)}},
          {"Shift+F10, no menu",
           WM_SYSKEYDOWN,
           VK_F10,
           kShift,
           0,
           true,
           {Captured(kModShift, VK_F10)}},
          {"right Win", WM_KEYDOWN, VK_RWIN, kRightWin, 0, true, {}},
          {"Win+R", WM_KEYDOWN, 'R', kRightWin, 0, true, {Captured(kModWin, 'R')}},
          {"left Shift by its own code", WM_KEYDOWN, VK_LSHIFT, kShift, 0, true, {}},
          {"Esc", WM_KEYDOWN, VK_ESCAPE, kNone, 0, true, {Captured(0, VK_ESCAPE)}},
          {"Enter", WM_KEYDOWN, VK_RETURN, kNone, 0, true, {Captured(0, VK_RETURN)}},
          {"Tab", WM_KEYDOWN, VK_TAB, kNone, 0, true, {Captured(0, VK_TAB)}},
          {"a character", WM_CHAR, 'a', kNone, 0, true, {}},
          {"a key held from before", WM_KEYDOWN, 'B', kNone, kRepeat, true, {}},
          {"a release", WM_KEYUP, 'C', kNone, 0, true, {}},
      });
  Run(Control::MainWindow,
      {{"on the window", WM_KEYDOWN, 'D', kNone, 0, true, {Captured(0, 'D')}}});
  window_->EndKeyCapture();
  Run(Control::编辑框5,
      {
          {"D held after the end", WM_KEYDOWN, 'D', kNone, kRepeat, true, {}},
          {"D let go", WM_KEYUP, 'D', kNone, 0, true, {}},
          {"D again", WM_KEYDOWN, 'D', kNone, 0, false, {}},
          {"its character", WM_CHAR, 'd', kNone, 0, false, {}},
          {"D let go again", WM_KEYUP, 'D', kNone, 0, false, {}},
          {"Shift+F10, the menu again", WM_SYSKEYDOWN, VK_F10, kShift, 0, true, {MenuAsked()}},
      });
}

// A taken press whose release the window never saw (it went to the menu's loop) does not keep
// the key's next press, held, from the box.
TEST_F(KeyCaptureTest, APressAfterAReleaseNotSeenIsNotTaken) {
  Run(Control::编辑框5,
      {
          {"Menu key", WM_KEYDOWN, VK_APPS, kNone, 0, true, {MenuAsked()}},
          {"Ctrl+Menu key, a new press", WM_KEYDOWN, VK_APPS, kCtrl, 0, false, {}},
          {"Ctrl+Menu key held", WM_KEYDOWN, VK_APPS, kCtrl, kRepeat, false, {}},
      });
}

// Below the hotkeys: which key events the window takes from every program while keys are being
// taken, and which presses it reports. Modifiers and the keys that switch to another program
// pass; a held press is reported once.
TEST_F(KeyCaptureTest, BelowTheHotkeysEachNewPressIsTakenAndReportedOnce) {
  struct Event {
    std::string name;
    WPARAM event;
    DWORD key;
    bool taken;
  };
  const std::vector<Event> events = {
      {"left Ctrl", WM_KEYDOWN, VK_LCONTROL, false},
      {"F11 with it", WM_KEYDOWN, VK_F11, true},
      {"F11 held", WM_KEYDOWN, VK_F11, true},
      {"F11 let go", WM_KEYUP, VK_F11, false},
      {"left Ctrl let go", WM_KEYUP, VK_LCONTROL, false},
      {"left Alt", WM_SYSKEYDOWN, VK_LMENU, false},
      {"Alt+Tab", WM_SYSKEYDOWN, VK_TAB, false},
      {"Tab let go", WM_SYSKEYUP, VK_TAB, false},
      {"left Alt let go", WM_KEYUP, VK_LMENU, false},
      {"right Ctrl", WM_KEYDOWN, VK_RCONTROL, false},
      {"Ctrl+Esc", WM_KEYDOWN, VK_ESCAPE, false},
      {"Esc let go", WM_KEYUP, VK_ESCAPE, false},
      {"right Ctrl let go", WM_KEYUP, VK_RCONTROL, false},
      {"Esc", WM_KEYDOWN, VK_ESCAPE, true},
  };
  window_->BeginKeyCapture();
  for (const Event& e : events) {
    KBDLLHOOKSTRUCT key = {};
    key.vkCode = e.key;
    EXPECT_EQ(window_->TakeKeyBelowHotkeys(e.event, key), e.taken) << e.name;
  }
  MSG message;
  while (PeekMessageW(&message, window_->HandleOf(Control::MainWindow), 0, 0, PM_REMOVE)) {
    DispatchMessageW(&message);
  }
  EXPECT_EQ(events_.events,
            (std::vector<RecordedEvent>{Captured(kModControl, VK_F11), Captured(0, VK_ESCAPE)}));
  window_->EndKeyCapture();
  KBDLLHOOKSTRUCT key = {};
  key.vkCode = VK_F12;
  EXPECT_FALSE(window_->TakeKeyBelowHotkeys(WM_KEYDOWN, key)) << "no keys being taken";
}

TEST_F(KeyCaptureTest, KeysOfOtherWindowsAreLeftAlone) {
  const HWND other = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  window_->BeginKeyCapture();
  Hold(kShift);
  EXPECT_FALSE(window_->TakeFromLoop({other, WM_KEYDOWN, 'A', 0, 0, {}}));
  EXPECT_FALSE(window_->TakeFromLoop({other, WM_SYSKEYDOWN, VK_F10, 0, 0, {}}));
  EXPECT_TRUE(events_.events.empty());
  DestroyWindow(other);
}

// In the program's loop, keys typed into a box while keys are being taken edit nothing and close
// nothing, and each press reaches the program once.
TEST(KeyCaptureInTheLoopTest, TakenKeysEditNoBoxAndCloseNothing) {
  RecordingEvents events;
  Win32Desktop desktop(GetModuleHandleW(nullptr));
  ASSERT_TRUE(desktop.CreateMainWindow(events));
  desktop.ShowMainWindow(ShowCommand::Show);
  desktop.WriteControlText(Control::编辑框1, "100");
  const HWND box = reinterpret_cast<HWND>(desktop.HandleOf(Control::编辑框1).value);
  Hold(kNone);
  desktop.BeginKeyCapture();
  for (const WPARAM key : {WPARAM{'7'}, WPARAM{VK_BACK}, WPARAM{VK_ESCAPE}, WPARAM{VK_RETURN}}) {
    PostMessageW(box, WM_KEYDOWN, key, 1);
    PostMessageW(box, WM_KEYUP, key, 0xC0000001);
  }
  PostMessageW(box, WM_CHAR, '8', 1);
  SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    PostQuitMessage(0);
  });
  desktop.RunMessageLoop();
  desktop.EndKeyCapture();
  EXPECT_EQ(desktop.ReadControlText(Control::编辑框1), "100");
  EXPECT_TRUE(desktop.IsMainWindowAlive());
  const auto captured = [](WPARAM key) {
    return RecordedEvent{Control::MainWindow, ControlEvent::KeyCaptured, 0,
                         static_cast<std::int32_t>(key)};
  };
  EXPECT_EQ(events.events, (std::vector<RecordedEvent>{captured('7'), captured(VK_BACK),
                                                       captured(VK_ESCAPE), captured(VK_RETURN)}));
  desktop.DestroyMainWindow();
}

// Counts the hotkey messages that reach a window.
class HotkeyCounter final : public WindowProcedure {
 public:
  explicit HotkeyCounter(PlatformOps& desktop) : desktop_(desktop) {}
  ProcedureRef previous;
  int hotkeys = 0;

  MessageResult OnMessage(WindowHandle window, const Message& message) override {
    hotkeys += message.id == kHotkeyMessage ? 1 : 0;
    return desktop_.CallPreviousProcedure(previous, window, message);
  }

 private:
  PlatformOps& desktop_;
};

INPUT KeyInput(WORD key, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  return input;
}

// A key another program has made its hotkey (here a window standing for that program) reaches
// the program while keys are being taken, and that hotkey does not act; otherwise it does.
TEST(KeyCaptureInTheLoopTest, AKeyAnotherProgramHoldsIsTakenBeforeItsHotkeyActs) {
  for (const bool taking : {true, false}) {
    SCOPED_TRACE(taking ? "keys being taken" : "no keys being taken");
    RecordingEvents events;
    Win32Desktop desktop(GetModuleHandleW(nullptr));
    ASSERT_TRUE(desktop.CreateMainWindow(events));
    desktop.ShowMainWindow(ShowCommand::Show);
    SetForegroundWindow(reinterpret_cast<HWND>(desktop.HandleOf(Control::MainWindow).value));
    const HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(RegisterHotKey(other, 1, MOD_CONTROL, VK_F11));
    HotkeyCounter counter(desktop);
    const WindowHandle otherHandle = {reinterpret_cast<std::uintptr_t>(other)};
    counter.previous = desktop.InstallWindowProcedure(otherHandle, counter);
    if (taking) {
      desktop.BeginKeyCapture();
    }
    std::array<INPUT, 4> keys = {KeyInput(VK_CONTROL, 0), KeyInput(VK_F11, 0),
                                 KeyInput(VK_F11, KEYEVENTF_KEYUP),
                                 KeyInput(VK_CONTROL, KEYEVENTF_KEYUP)};
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    SetTimer(nullptr, 0, 500, [](HWND, UINT, UINT_PTR timer, DWORD) {
      KillTimer(nullptr, timer);
      PostQuitMessage(0);
    });
    desktop.RunMessageLoop();
    desktop.EndKeyCapture();

    const std::vector<RecordedEvent> captured = {
        {Control::MainWindow, ControlEvent::KeyCaptured, kModControl, VK_F11}};
    EXPECT_EQ(events.events, taking ? captured : std::vector<RecordedEvent>{});
    EXPECT_EQ(counter.hotkeys, taking ? 0 : 1);
    desktop.RestoreWindowProcedure(otherHandle, counter.previous);
    UnregisterHotKey(other, 1);
    DestroyWindow(other);
    desktop.DestroyMainWindow();
  }
}

}  // namespace
}  // namespace pindrel
