// The program's clicks while its settings menu is open. The menu's loop holds the mouse, so a
// click made then would close the menu and be lost, or choose an item: each click due ends the
// menu first and is made once the menu has let go, before the menu's closing is reported, and so
// is the release of a press held across the menu's opening.
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <vector>

#include "menu_items.h"
#include "platform/win32/win32_desktop.h"
#include "recording_events.h"

namespace pindrel {
namespace {

bool MenuHoldsTheMouse() {
  GUITHREADINFO thread = {};
  thread.cbSize = sizeof thread;
  return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE) != 0;
}

// A mouse that records each click and each piece of button input, with whether a menu held the
// mouse at that moment.
class MenuWatchingMouse final : public CursorServices, public ButtonServices {
 public:
  struct Input {
    DWORD presses;  // the flags of the piece's presses and releases, or'ed
    bool inMenu;
    friend bool operator==(const Input&, const Input&) = default;
    friend void PrintTo(const Input& input, std::ostream* out) {
      *out << "flags 0x" << std::hex << input.presses << (input.inMenu ? " in the menu" : "");
    }
  };
  std::vector<Input> inputs;

  bool Read(POINT& where) override {
    where = at_;
    return true;
  }
  bool MoveTo(POINT where) override {
    at_ = where;
    return true;
  }
  void ClickPrimaryButton() override {
    inputs.push_back({MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, MenuHoldsTheMouse()});
  }
  bool Swapped() override { return false; }
  void Send(std::span<const DWORD> presses) override {
    DWORD all = 0;
    for (const DWORD press : presses) {
      all |= press;
    }
    inputs.push_back({all, MenuHoldsTheMouse()});
  }

 private:
  POINT at_ = {0, 0};
};

UINT_PTR EndMenuAfter(UINT ms) {
  return SetTimer(nullptr, 0, ms, [](HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    EndMenu();
  });
}

const Menu kMenu = {{Item("窗口置顶", "", 130, MenuMark::Check), Item("打开设置文件", "", 150)}};

class MenuAndClicksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop_.CreateMainWindow(events_));
    desktop_.ShowMainWindow(ShowCommand::Show);
    SetCursorPos(1800, 1000);
  }
  void TearDown() override { desktop_.DestroyMainWindow(); }

  // Opens the menu and returns how long it stayed open; a menu that never gives way is ended
  // after five seconds.
  ULONGLONG OpenMenuFor() {
    const UINT_PTR stuck = EndMenuAfter(5000);
    const ULONGLONG opened = GetTickCount64();
    desktop_.OpenMenu(kMenu, {100, 100});
    KillTimer(nullptr, stuck);
    return GetTickCount64() - opened;
  }

  MenuWatchingMouse mouse_;
  RecordingEvents events_;
  Win32Desktop desktop_{GetModuleHandleW(nullptr), mouse_, mouse_};
  std::size_t inputsAtClosing_ = 0;
};

TEST_F(MenuAndClicksTest, AClickDueWhileTheMenuIsOpenClosesItAndLandsOutsideIt) {
  events_.react = [&](const RecordedEvent& event) {
    if (event.event == ControlEvent::Periodic) {
      desktop_.LeftClickAt({30, 40});
    }
    if (event.event == ControlEvent::MenuClosed) {
      inputsAtClosing_ = mouse_.inputs.size();
    }
  };
  desktop_.StartTimer(Control::时钟_模拟点击, 50);
  EXPECT_LT(OpenMenuFor(), 2000U);
  const std::vector<MenuWatchingMouse::Input> want = {
      {MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, false}};
  EXPECT_EQ(mouse_.inputs, want);
  EXPECT_EQ(inputsAtClosing_, 1U) << "the click comes before the menu's closing is reported";
  EXPECT_EQ(events_.events.back(),
            (RecordedEvent{Control::MainWindow, ControlEvent::MenuClosed, 0, 0}));
}

// A press held when the menu opens is released outside the menu, so that the window it was made
// in sees its release and no button stays down there.
TEST_F(MenuAndClicksTest, APressHeldAcrossTheMenusOpeningIsReleasedOutsideIt) {
  desktop_.ClickAt({30, 40}, {.button = MouseButton::Secondary, .holdMs = 100});
  EXPECT_LT(OpenMenuFor(), 2000U);
  const std::vector<MenuWatchingMouse::Input> want = {{MOUSEEVENTF_RIGHTDOWN, false},
                                                      {MOUSEEVENTF_RIGHTUP, false}};
  EXPECT_EQ(mouse_.inputs, want);
}

}  // namespace
}  // namespace pindrel
