// The keys the main window takes from an edit box before the box sees them, on the real window:
// each case is a box's text and selection, a key or character with the modifiers held, and the
// text and selection after it, with whether the window took the message.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/win32/system/text_conversion.h"
#include "platform/win32/window/main_window.h"
#include "recording_events.h"

namespace pindrel {
namespace {

struct Selection {
  DWORD start;
  DWORD end;
  friend bool operator==(const Selection&, const Selection&) = default;
};

enum Held : unsigned { kNone = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

struct KeyCase {
  std::string name;
  std::wstring text;
  Selection before;
  UINT message;
  WPARAM key;
  unsigned held;
  bool taken;
  std::wstring textAfter;
  Selection after;
};

class MainWindowKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = MainWindow::Create(GetModuleHandleW(nullptr), events_);
    ASSERT_NE(window_, nullptr);
    ShowWindow(window_->HandleOf(Control::MainWindow), SW_SHOW);
  }
  void TearDown() override { Hold(kNone); }

  static void Hold(unsigned held) {
    std::array<BYTE, 256> state{};
    state[VK_CONTROL] = (held & kCtrl) != 0 ? 0x80 : 0;
    state[VK_SHIFT] = (held & kShift) != 0 ? 0x80 : 0;
    state[VK_MENU] = (held & kAlt) != 0 ? 0x80 : 0;
    SetKeyboardState(state.data());
  }

  static Selection SelectionOf(HWND box) {
    Selection selection{};
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                 reinterpret_cast<LPARAM>(&selection.end));
    return selection;
  }

  RecordingEvents events_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowKeyboardTest, EditBoxKeysChangeOnlyWhatTheyMean) {
  const std::vector<KeyCase> cases = {
      {"Enter", L"2600", {4, 4}, WM_KEYDOWN, VK_RETURN, kNone, true, L"2600", {4, 4}},
      {"Ctrl+Enter", L"2600", {4, 4}, WM_KEYDOWN, VK_RETURN, kCtrl, true, L"2600", {4, 4}},
      {"carriage return", L"2600", {2, 2}, WM_CHAR, L'\r', kNone, true, L"2600", {2, 2}},
      {"line feed", L"2600", {2, 2}, WM_CHAR, L'\n', kCtrl, true, L"2600", {2, 2}},
      {"delete character", L"2600", {4, 4}, WM_CHAR, 0x7F, kCtrl, true, L"2600", {4, 4}},
      {"Ctrl+Backspace at the end",
       L"12 34",
       {5, 5},
       WM_KEYDOWN,
       VK_BACK,
       kCtrl,
       true,
       L"12 ",
       {3, 3}},
      {"Ctrl+Backspace inside", L"2600", {2, 2}, WM_KEYDOWN, VK_BACK, kCtrl, true, L"00", {0, 0}},
      {"Ctrl+Backspace at the start",
       L"2600",
       {0, 0},
       WM_KEYDOWN,
       VK_BACK,
       kCtrl,
       true,
       L"2600",
       {0, 0}},
      {"Ctrl+Backspace over a selection",
       L"123456",
       {1, 3},
       WM_KEYDOWN,
       VK_BACK,
       kCtrl,
       true,
       L"1456",
       {1, 1}},
      {"Ctrl+Shift+Backspace",
       L"12 34",
       {5, 5},
       WM_KEYDOWN,
       VK_BACK,
       kCtrl | kShift,
       true,
       L"12 ",
       {3, 3}},
      {"Ctrl+A", L"3900", {1, 1}, WM_KEYDOWN, 'A', kCtrl, true, L"3900", {0, 4}},
      {"Ctrl+Shift+A", L"3900", {1, 1}, WM_KEYDOWN, 'A', kCtrl | kShift, true, L"3900", {0, 4}},
      // The box's own keys stay its own.
      {"Backspace", L"2600", {4, 4}, WM_KEYDOWN, VK_BACK, kNone, false, L"2600", {4, 4}},
      {"A", L"2600", {4, 4}, WM_KEYDOWN, 'A', kNone, false, L"2600", {4, 4}},
      {"Ctrl+Alt+A", L"2600", {4, 4}, WM_KEYDOWN, 'A', kCtrl | kAlt, false, L"2600", {4, 4}},
      {"Ctrl+Alt+Backspace",
       L"2600",
       {4, 4},
       WM_KEYDOWN,
       VK_BACK,
       kCtrl | kAlt,
       false,
       L"2600",
       {4, 4}},
      {"Ctrl+C", L"2600", {0, 4}, WM_KEYDOWN, 'C', kCtrl, false, L"2600", {0, 4}},
      {"Ctrl+Z", L"2600", {4, 4}, WM_KEYDOWN, 'Z', kCtrl, false, L"2600", {4, 4}},
      {"a digit", L"2600", {4, 4}, WM_CHAR, L'5', kNone, false, L"2600", {4, 4}},
      {"backspace character", L"2600", {4, 4}, WM_CHAR, 0x08, kNone, false, L"2600", {4, 4}},
  };
  const HWND box = window_->HandleOf(Control::编辑框5);
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetWindowTextW(box, c.text.c_str());
    SendMessageW(box, EM_SETSEL, c.before.start, c.before.end);
    Hold(c.held);
    EXPECT_EQ(window_->HandleDialogKey({box, c.message, c.key, 0, 0, {}}), c.taken);
    EXPECT_EQ(WideWindowTextOf(box), c.textAfter);
    EXPECT_EQ(SelectionOf(box), c.after);
  }
}

// The deletion is one step the box's Undo takes back, as the box's own edits are.
TEST_F(MainWindowKeyboardTest, CtrlBackspaceIsUndoneByTheBoxsUndo) {
  const HWND box = window_->HandleOf(Control::编辑框1);
  SetWindowTextW(box, L"100 200");
  SendMessageW(box, EM_SETSEL, 7, 7);
  Hold(kCtrl);
  ASSERT_TRUE(window_->HandleDialogKey({box, WM_KEYDOWN, VK_BACK, 0, 0, {}}));
  ASSERT_EQ(WideWindowTextOf(box), L"100 ");
  SendMessageW(box, EM_UNDO, 0, 0);
  EXPECT_EQ(WideWindowTextOf(box), L"100 200");
}

TEST_F(MainWindowKeyboardTest, TabAndShiftTabSelectTheTextOfTheBoxTheyReach) {
  const HWND first = window_->HandleOf(Control::编辑框1);
  const HWND second = window_->HandleOf(Control::编辑框2);
  SetWindowTextW(first, L"100");
  SetWindowTextW(second, L"200");
  SetFocus(first);
  SendMessageW(second, EM_SETSEL, 1, 1);
  EXPECT_TRUE(window_->HandleDialogKey({first, WM_KEYDOWN, VK_TAB, 0, 0, {}}));
  EXPECT_EQ(GetFocus(), second);
  EXPECT_EQ(SelectionOf(second), (Selection{0, 3}));

  SendMessageW(first, EM_SETSEL, 2, 2);
  Hold(kShift);
  EXPECT_TRUE(window_->HandleDialogKey({second, WM_KEYDOWN, VK_TAB, 0, 0, {}}));
  EXPECT_EQ(GetFocus(), first);
  EXPECT_EQ(SelectionOf(first), (Selection{0, 3}));
}

// The message the system sends a box with the focus at each blink of its caret (WM_SYSTIMER).
constexpr UINT kCaretBlink = 0x118;

// Whether the caret of `box` blinks: a blink reaches it within two of the desktop's blink times.
bool CaretBlinks(HWND box) {
  const DWORD start = GetTickCount();
  MSG message;
  while (GetTickCount() - start < 2 * GetCaretBlinkTime() + 100) {
    if (PeekMessageW(&message, box, kCaretBlink, kCaretBlink, PM_REMOVE)) {
      DispatchMessageW(&message);
      return true;
    }
    Sleep(10);
  }
  return false;
}

// The range boxes lie outside the window, where their caret cannot be seen: it is hidden, so it
// does not blink while the program waits with the focus in 编辑框1. A box inside keeps its caret.
TEST_F(MainWindowKeyboardTest, OnlyABoxInsideTheWindowBlinksItsCaret) {
  const HWND outside = window_->HandleOf(Control::编辑框1);
  const HWND inside = window_->HandleOf(Control::编辑框5);
  SetFocus(inside);
  EXPECT_TRUE(CaretBlinks(inside));
  SetFocus(outside);
  EXPECT_FALSE(CaretBlinks(outside));
  SendMessageW(outside, WM_CHAR, L'7', 1);
  EXPECT_EQ(WideWindowTextOf(outside).back(), L'7') << "typing still reaches the box";
  EXPECT_FALSE(CaretBlinks(outside));
  EXPECT_TRUE(window_->HandleDialogKey({outside, WM_KEYDOWN, VK_TAB, 0, 0, {}}));
  EXPECT_FALSE(CaretBlinks(GetFocus())) << "编辑框2 lies outside too";
  SetFocus(inside);
  EXPECT_TRUE(CaretBlinks(inside));
}

// Keys and characters meant for other windows of the program are left alone.
TEST_F(MainWindowKeyboardTest, KeysOfOtherWindowsAreNotTaken) {
  const HWND other = CreateWindowExW(0, L"EDIT", L"2600", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  Hold(kCtrl);
  EXPECT_FALSE(window_->HandleDialogKey({other, WM_KEYDOWN, VK_BACK, 0, 0, {}}));
  EXPECT_FALSE(window_->HandleDialogKey({other, WM_CHAR, L'\r', 0, 0, {}}));
  EXPECT_FALSE(window_->HandleDialogKey({other, WM_KEYDOWN, VK_RETURN, 0, 0, {}}));
  EXPECT_EQ(WideWindowTextOf(other), L"2600");
  DestroyWindow(other);
}

}  // namespace
}  // namespace pindrel
