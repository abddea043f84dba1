// The settings menu on the real window: a right-click anywhere but in an edit box asks for it at
// the pointer and the keyboard's request at the client area's corner; once open it is the
// desktop's menu, driven here by keys as a user drives it, and its closing reports the chosen
// item's command, or 0, once. While it is open the window's timers tick and its own keys act; a
// window gone meanwhile ends the menu and hears nothing more.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "menu_items.h"
#include "platform/win32/win32_desktop.h"
#include "recording_events.h"

namespace pindrel {
namespace {

using Events = std::vector<RecordedEvent>;

const Menu kMenu = {{
    Submenu("快捷键", {Item("取左上角", "F7", 101), Item("启动", "F9", 103)}),
    Item("窗口置顶", "", 130, MenuMark::Check),
    Separator(),
    Item("打开设置文件", "", 150),
}};

// A key pressed, or a character typed, in the menu.
struct Key {
  UINT message;
  WPARAM code;
};

constexpr Key kDown = {WM_KEYDOWN, VK_DOWN};
constexpr Key kRight = {WM_KEYDOWN, VK_RIGHT};
constexpr Key kEscape = {WM_KEYDOWN, VK_ESCAPE};
constexpr Key kEnter = {WM_CHAR, L'\r'};

void HoldControl(bool held) {
  std::array<BYTE, 256> state{};
  state[VK_CONTROL] = held ? 0x80 : 0;
  SetKeyboardState(state.data());
}

// Ends whatever menu is open on this thread after `ms`, from a thread timer that the menu's own
// loop dispatches.
UINT_PTR EndMenuAfter(UINT ms) {
  return SetTimer(nullptr, 0, ms, [](HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    EndMenu();
  });
}

// Records the hotkey messages that reach the main window's procedure.
class HotkeyCatcher final : public WindowProcedure {
 public:
  explicit HotkeyCatcher(PlatformOps& desktop) : desktop_(desktop) {}
  ProcedureRef previous;
  std::vector<WPARAM> caught;

  MessageResult OnMessage(WindowHandle window, const Message& message) override {
    if (message.id == kHotkeyMessage) {
      caught.push_back(message.first);
      return 0;
    }
    return desktop_.CallPreviousProcedure(previous, window, message);
  }

 private:
  PlatformOps& desktop_;
};

class SettingsMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HoldControl(false);
    ASSERT_TRUE(desktop_.CreateMainWindow(events_));
    desktop_.ShowMainWindow(ShowCommand::Show);
    // The pointer far from the menus, and its moves out of the queue, so that only the keys
    // choose.
    SetCursorPos(1800, 1000);
    Sleep(50);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    }
    events_.events.clear();
  }
  void TearDown() override {
    HoldControl(false);
    desktop_.DestroyMainWindow();
  }

  HWND Handle(Control control) { return reinterpret_cast<HWND>(desktop_.HandleOf(control).value); }

  void PostKeys(const std::vector<Key>& keys) {
    for (const Key& key : keys) {
      PostMessageW(Handle(Control::编辑框1), key.message, key.code, 1);
    }
  }

  std::vector<RecordedEvent> EventsOf(ControlEvent kind) const {
    std::vector<RecordedEvent> found;
    std::copy_if(events_.events.begin(), events_.events.end(), std::back_inserter(found),
                 [kind](const RecordedEvent& event) { return event.event == kind; });
    return found;
  }

  RecordingEvents events_;
  Win32Desktop desktop_{GetModuleHandleW(nullptr)};
};

TEST_F(SettingsMenuTest, ClosingReportsTheChosenCommandOnce) {
  struct Choice {
    std::string name;
    std::vector<Key> keys;
    std::int32_t command;
  };
  const std::vector<Choice> choices = {
      {"Esc", {kEscape}, 0},
      {"a submenu's first item", {kDown, kRight, kEnter}, 101},
      {"a submenu's second item", {kDown, kRight, kDown, kEnter}, 103},
      {"past the separator", {kDown, kDown, kDown, kEnter}, 150},
      {"Esc closes the submenu, then the menu", {kDown, kRight, kEscape, kEscape}, 0},
  };
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.name);
    events_.events.clear();
    PostKeys(choice.keys);
    const UINT_PTR stuck = EndMenuAfter(5000);
    desktop_.OpenMenu(kMenu, {100, 100});
    KillTimer(nullptr, stuck);
    EXPECT_EQ(events_.events,
              (Events{{Control::MainWindow, ControlEvent::MenuClosed, choice.command, 0}}));
  }
}

// The status and click timers tick through the menu's loop, and a key of the window's scope
// pressed in it reaches the program as its hotkey, as it does outside the menu.
TEST_F(SettingsMenuTest, TheWindowGoesOnWhileTheMenuIsOpen) {
  desktop_.StartTimer(Control::时钟_提示, 20);
  desktop_.StartTimer(Control::时钟_模拟点击, 20);
  const WindowHandle main = desktop_.HandleOf(Control::MainWindow);
  ASSERT_TRUE(desktop_.RegisterWindowKey(main, 33005, kModControl, 'Q'));
  HotkeyCatcher catcher(desktop_);
  catcher.previous = desktop_.InstallWindowProcedure(main, catcher);
  HoldControl(true);
  PostMessageW(Handle(Control::编辑框1), WM_KEYDOWN, 'Q', 1);
  EndMenuAfter(400);
  desktop_.OpenMenu(kMenu, {100, 100});
  desktop_.RestoreWindowProcedure(main, catcher.previous);

  ASSERT_FALSE(events_.events.empty());
  EXPECT_EQ(events_.events.back(),
            (RecordedEvent{Control::MainWindow, ControlEvent::MenuClosed, 0, 0}));
  const std::vector<RecordedEvent> ticks = EventsOf(ControlEvent::Periodic);
  for (const Control timer : {Control::时钟_提示, Control::时钟_模拟点击}) {
    EXPECT_GE(
        std::count(ticks.begin(), ticks.end(), RecordedEvent{timer, ControlEvent::Periodic, 0, 0}),
        3)
        << RowOf(timer).nameText;
  }
  EXPECT_EQ(catcher.caught, std::vector<WPARAM>{33005});
}

// The program may end while its menu is open (a quit key, say): the menu closes with the window,
// the desktop returns at once, and nothing more is raised.
TEST_F(SettingsMenuTest, AWindowGoneWhileTheMenuIsOpenHearsNothingMore) {
  events_.react = [&](const RecordedEvent& event) {
    if (event.event == ControlEvent::Periodic) {
      desktop_.DestroyMainWindow();
    }
  };
  desktop_.StartTimer(Control::时钟_提示, 50);
  const UINT_PTR stuck = EndMenuAfter(5000);
  const ULONGLONG opened = GetTickCount64();
  desktop_.OpenMenu(kMenu, {100, 100});
  KillTimer(nullptr, stuck);
  EXPECT_LT(GetTickCount64() - opened, 2000U);
  EXPECT_FALSE(desktop_.IsMainWindowAlive());
  EXPECT_TRUE(EventsOf(ControlEvent::MenuClosed).empty());
}

TEST_F(SettingsMenuTest, ARightClickAsksForTheMenuAtThePointer) {
  for (const Control control : {Control::图片框1, Control::提示标签3, Control::提示标签9,
                                Control::开始模拟, Control::最小化}) {
    SCOPED_TRACE(RowOf(control).nameText);
    events_.events.clear();
    const HWND window = Handle(control);
    POINT at = {5, 6};
    SendMessageW(window, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    ClientToScreen(window, &at);
    EXPECT_EQ(events_.events,
              (Events{{Control::MainWindow, ControlEvent::MenuRequest, at.x, at.y}}));
  }
}

TEST_F(SettingsMenuTest, TheKeyboardsRequestOpensAtTheClientAreasCorner) {
  const HWND main = Handle(Control::MainWindow);
  POINT corner = {0, 0};
  ClientToScreen(main, &corner);
  SendMessageW(main, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(main), MAKELPARAM(-1, -1));
  EXPECT_EQ(events_.events,
            (Events{{Control::MainWindow, ControlEvent::MenuRequest, corner.x, corner.y}}));
}

// A right-click in an edit box opens the box's own editing menu (closed here after a while), not
// the settings menu.
TEST_F(SettingsMenuTest, ARightClickInAnEditBoxLeavesItsOwnMenu) {
  const UINT_PTR closer = EndMenuAfter(300);
  SendMessageW(Handle(Control::编辑框5), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
  KillTimer(nullptr, closer);
  EXPECT_TRUE(EventsOf(ControlEvent::MenuRequest).empty());
}

}  // namespace
}  // namespace pindrel
