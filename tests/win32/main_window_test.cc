// The main window as the desktop sees it once built: every control a child window with its row
// number, parent, place, text and stacking place from the control table, and the window itself
// borderless, centred, hidden and on the taskbar.
#include "platform/win32/window/main_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/system/text_conversion.h"
#include "recording_events.h"

namespace pindrel {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = MainWindow::Create(GetModuleHandleW(nullptr), events_);
    ASSERT_NE(window_, nullptr);
  }

  HWND Handle(Control control) const { return window_->HandleOf(control); }

  // Where the control lies in its parent's client area.
  Rect PlaceOf(Control control) const {
    RECT bounds;
    GetWindowRect(Handle(control), &bounds);
    MapWindowPoints(nullptr, GetParent(Handle(control)), reinterpret_cast<POINT*>(&bounds), 2);
    return {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
  }

  RecordingEvents events_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTest, EveryControlIsAChildWindowAsItsRowDescribes) {
  for (const ControlRow& row : kControlTable) {
    SCOPED_TRACE(std::string(row.nameText));
    const HWND control = Handle(row.name);
    if (row.kind == ControlKind::Timer) {
      EXPECT_EQ(control, nullptr);
      continue;
    }
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetDlgCtrlID(control), ControlIdentifier(row.name));
    EXPECT_EQ(GetParent(control), Handle(row.parent));
    EXPECT_EQ(PlaceOf(row.name), row.place);
    EXPECT_EQ(WindowTextOf(control), row.initialText);
    EXPECT_EQ((GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0, row.visible);
    EXPECT_TRUE(IsWindowEnabled(control));
  }
}

TEST_F(MainWindowTest, SiblingsLieInTableOrderFromTheTop) {
  for (Control parent : {Control::MainWindow, Control::图片框1}) {
    std::vector<int> expected;
    for (const ControlRow& row : kControlTable) {
      if (row.parent == parent && row.kind != ControlKind::Timer) {
        expected.push_back(ControlIdentifier(row.name));
      }
    }
    std::vector<int> stacked;
    for (HWND child = GetWindow(Handle(parent), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      stacked.push_back(GetDlgCtrlID(child));
    }
    EXPECT_EQ(stacked, expected);
  }
}

TEST_F(MainWindowTest, WindowIsBorderlessCentredHiddenAndOnTheTaskbar) {
  const HWND window = Handle(Control::MainWindow);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_BORDER));
  EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
  EXPECT_FALSE(IsWindowVisible(window));

  RECT bounds;
  GetWindowRect(window, &bounds);
  const Point origin =
      CentredWindowOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(bounds.left, origin.x);
  EXPECT_EQ(bounds.top, origin.y);
  EXPECT_EQ(bounds.right - bounds.left, kMainWindow.width);
  EXPECT_EQ(bounds.bottom - bounds.top, kMainWindow.height);
  EXPECT_EQ(WindowTextOf(window), kMainWindow.title);
}

TEST_F(MainWindowTest, EditBoxesScrollSidewaysAndHaveTheSunkenEdgeOnlyWhereStyled) {
  for (const ControlRow& row : kControlTable) {
    if (row.kind != ControlKind::EditBox) {
      continue;
    }
    SCOPED_TRACE(std::string(row.nameText));
    const std::optional<TextStyle> style = TextStyleOf(row.name);
    ASSERT_TRUE(style.has_value());
    const HWND box = Handle(row.name);
    EXPECT_TRUE(GetWindowLongW(box, GWL_STYLE) & ES_AUTOHSCROLL);
    EXPECT_TRUE(GetWindowLongW(box, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ((GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, style->sunkenEdge);
  }
}

TEST_F(MainWindowTest, TabWalksTheEditBoxesAndEscAsksTheWindowToClose) {
  ShowWindow(Handle(Control::MainWindow), SW_SHOW);
  SetFocus(Handle(Control::编辑框1));
  std::vector<int> visited;
  for (int press = 0; press < 6; ++press) {
    EXPECT_TRUE(window_->HandleDialogKey({GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}}));
    visited.push_back(GetDlgCtrlID(GetFocus()));
  }
  std::vector<int> cycle;
  for (Control box : {Control::编辑框2, Control::编辑框4, Control::编辑框3, Control::编辑框5,
                      Control::编辑框6, Control::编辑框1}) {
    cycle.push_back(ControlIdentifier(box));
  }
  EXPECT_EQ(visited, cycle);

  EXPECT_FALSE(window_->HandleDialogKey({GetFocus(), WM_KEYDOWN, 'A', 0, 0, {}}));
  EXPECT_TRUE(events_.events.empty());
  EXPECT_TRUE(window_->HandleDialogKey({GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}}));
  EXPECT_EQ(events_.events,
            (std::vector<RecordedEvent>{{Control::MainWindow, ControlEvent::CloseRequest, 0, 0}}));
}

TEST_F(MainWindowTest, DestroyingTheWindowTakesItsControlsWithIt) {
  const HWND box = Handle(Control::编辑框1);
  window_->Destroy();
  EXPECT_FALSE(window_->Alive());
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(window_->HandleOf(Control::编辑框1), nullptr);
}

}  // namespace
}  // namespace pindrel
