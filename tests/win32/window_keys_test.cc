// Keys of the window's scope on the real window: which key messages the window takes, with which
// modifiers held, and what it posts for them; that in the program's loop they go before the
// window's own keys and reach the program as hotkeys do; and that they are no hotkeys of the
// desktop's, so other programs keep the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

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

constexpr std::int32_t kQuitId = 33005;
constexpr std::int32_t kEscapeId = 33006;
constexpr std::int32_t kAltF3Id = 33007;
constexpr std::int32_t kWinF2Id = 33008;

// A hotkey message posted to the window.
struct Posted {
  WPARAM identifier;
  LPARAM keys;
  friend bool operator==(const Posted&, const Posted&) = default;
};

// The hotkey messages waiting for `window`, taken out of its queue.
std::vector<Posted> TakePosted(HWND window) {
  std::vector<Posted> posted;
  MSG message;
  while (PeekMessageW(&message, window, WM_HOTKEY, WM_HOTKEY, PM_REMOVE)) {
    posted.push_back({message.wParam, message.lParam});
  }
  return posted;
}

struct KeyCase {
  std::string name;
  Control where;
  UINT message;
  WPARAM key;
  unsigned held;
  LPARAM flags;
  bool taken;
  std::vector<Posted> posted;
};

TEST(WindowKeysTest, APressWithExactlyItsModifiersIsPostedAsAHotkeyOnce) {
  RecordingEvents events;
  const std::unique_ptr<MainWindow> window = MainWindow::Create(GetModuleHandleW(nullptr), events);
  ASSERT_NE(window, nullptr);
  const HWND main = window->HandleOf(Control::MainWindow);
  ASSERT_TRUE(window->AddWindowKey(main, kQuitId, kModControl, 'Q'));
  ASSERT_TRUE(window->AddWindowKey(main, kEscapeId, 0, VK_ESCAPE));
  ASSERT_TRUE(window->AddWindowKey(main, kAltF3Id, kModAlt, VK_F3));
  ASSERT_TRUE(window->AddWindowKey(main, kWinF2Id, kModWin, VK_F2));
  EXPECT_FALSE(window->AddWindowKey(main, 33009, kModControl, 'Q')) << "a combination twice";
  const Posted ctrlQ = {kQuitId, MAKELPARAM(kModControl, 'Q')};
  const Posted escape = {kEscapeId, MAKELPARAM(0, VK_ESCAPE)};
  const Posted altF3 = {kAltF3Id, MAKELPARAM(kModAlt, VK_F3)};
  const Posted winF2 = {kWinF2Id, MAKELPARAM(kModWin, VK_F2)};
  const Control box = Control::编辑框5;
  const std::vector<KeyCase> cases = {
      {"Ctrl+Q in a box", box, WM_KEYDOWN, 'Q', kCtrl, 0, true, {ctrlQ}},
      {"Ctrl+Q on the window", Control::MainWindow, WM_KEYDOWN, 'Q', kCtrl, 0, true, {ctrlQ}},
      {"Ctrl+Q repeated while held", box, WM_KEYDOWN, 'Q', kCtrl, kRepeat, true, {}},
      {"Ctrl+Shift+Q", box, WM_KEYDOWN, 'Q', kCtrl | kShift, 0, false, {}},
      {"Ctrl+Alt+Q", box, WM_SYSKEYDOWN, 'Q', kCtrl | kAlt, 0, false, {}},
      {"Q", box, WM_KEYDOWN, 'Q', kNone, 0, false, {}},
      {"Ctrl+Q let go", box, WM_KEYUP, 'Q', kCtrl, 0, false, {}},
      {"Esc", box, WM_KEYDOWN, VK_ESCAPE, kNone, 0, true, {escape}},
      {"Shift+Esc", box, WM_KEYDOWN, VK_ESCAPE, kShift, 0, false, {}},
      {"Alt+F3, a system key", box, WM_SYSKEYDOWN, VK_F3, kAlt, 0, true, {altF3}},
      {"right Win+F2", box, WM_KEYDOWN, VK_F2, kRightWin, 0, true, {winF2}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.held);
    EXPECT_EQ(window->TakeWindowKey({window->HandleOf(c.where), c.message, c.key, c.flags, 0, {}}),
              c.taken);
    EXPECT_EQ(TakePosted(main), c.posted);
  }
  Hold(kNone);
}

// Presses meant for another window of the program, active instead of the main window, are left
// to that window.
TEST(WindowKeysTest, KeysOfOtherWindowsAreNotTaken) {
  RecordingEvents events;
  const std::unique_ptr<MainWindow> window = MainWindow::Create(GetModuleHandleW(nullptr), events);
  ASSERT_NE(window, nullptr);
  const HWND main = window->HandleOf(Control::MainWindow);
  ASSERT_TRUE(window->AddWindowKey(main, kEscapeId, 0, VK_ESCAPE));
  const HWND other = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  Hold(kNone);
  EXPECT_FALSE(window->TakeWindowKey({other, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}}));
  EXPECT_TRUE(TakePosted(main).empty());
  DestroyWindow(other);
}

// Records the hotkey messages that reach the main window's procedure, and ends the loop at the
// first.
class HotkeyCatcher final : public WindowProcedure {
 public:
  explicit HotkeyCatcher(PlatformOps& desktop) : desktop_(desktop) {}
  ProcedureRef previous;
  std::vector<Posted> caught;

  MessageResult OnMessage(WindowHandle window, const Message& message) override {
    if (message.id == kHotkeyMessage) {
      caught.push_back({message.first, message.second});
      desktop_.PostQuit(0);
      return 0;
    }
    return desktop_.CallPreviousProcedure(previous, window, message);
  }

 private:
  PlatformOps& desktop_;
};

class WindowKeysInTheLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop_.CreateMainWindow(events_));
    desktop_.ShowMainWindow(ShowCommand::Show);
    catcher_.previous = desktop_.InstallWindowProcedure(Main(), catcher_);
  }
  void TearDown() override {
    desktop_.RestoreWindowProcedure(Main(), catcher_.previous);
    desktop_.DestroyMainWindow();
  }

  WindowHandle Main() { return desktop_.HandleOf(Control::MainWindow); }

  // Posts Esc to an edit box, as the keyboard would, and runs the loop until a hotkey arrives or a
  // while has passed.
  void PressEscapeInABox() {
    Hold(kNone);
    PostMessageW(reinterpret_cast<HWND>(desktop_.HandleOf(Control::编辑框1).value), WM_KEYDOWN,
                 VK_ESCAPE, 1);
    const UINT_PTR timer =
        SetTimer(nullptr, 0, 500, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(0); });
    desktop_.RunMessageLoop();
    KillTimer(nullptr, timer);
  }

  bool AskedToClose() const {
    return std::count(events_.events.begin(), events_.events.end(),
                      RecordedEvent{Control::MainWindow, ControlEvent::CloseRequest, 0, 0}) > 0;
  }

  RecordingEvents events_;
  Win32Desktop desktop_{GetModuleHandleW(nullptr)};
  HotkeyCatcher catcher_{desktop_};
};

// Esc chosen as a key of the window's scope reaches the program as its hotkey, and the window does
// not also ask to close, as Esc otherwise makes it do.
TEST_F(WindowKeysInTheLoopTest, AWindowKeyGoesBeforeTheWindowsOwnKeys) {
  ASSERT_TRUE(desktop_.RegisterWindowKey(Main(), kEscapeId, 0, VK_ESCAPE));
  PressEscapeInABox();
  EXPECT_EQ(catcher_.caught, (std::vector<Posted>{{kEscapeId, MAKELPARAM(0, VK_ESCAPE)}}));
  EXPECT_FALSE(AskedToClose());
}

TEST_F(WindowKeysInTheLoopTest, AnUnregisteredWindowKeyLeavesEscToTheWindow) {
  ASSERT_TRUE(desktop_.RegisterWindowKey(Main(), kEscapeId, 0, VK_ESCAPE));
  EXPECT_TRUE(desktop_.UnregisterGlobalHotkey(Main(), kEscapeId));
  EXPECT_FALSE(desktop_.UnregisterGlobalHotkey(Main(), kEscapeId));
  PressEscapeInABox();
  EXPECT_TRUE(catcher_.caught.empty());
  EXPECT_TRUE(AskedToClose());
}

// The desktop does not hold the combination for the program: another program may still make it a
// hotkey of its own.
TEST_F(WindowKeysInTheLoopTest, AWindowKeyLeavesTheCombinationToOtherPrograms) {
  ASSERT_TRUE(desktop_.RegisterWindowKey(Main(), kQuitId, kModControl | kModShift, VK_F11));
  const HWND otherProgram = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                            nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(otherProgram, nullptr);
  EXPECT_TRUE(RegisterHotKey(otherProgram, 1, MOD_CONTROL | MOD_SHIFT, VK_F11));
  UnregisterHotKey(otherProgram, 1);
  DestroyWindow(otherProgram);
}

}  // namespace
}  // namespace pindrel
