// The desktop's answers to the user's choices that need no input: the window kept above others
// and let go again, and the monitor that holds a point or lies nearest to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/win32_desktop.h"
#include "recording_events.h"

namespace pindrel {
namespace {

class DesktopChoicesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_.CreateMainWindow(events_)); }
  void TearDown() override { desktop_.DestroyMainWindow(); }

  bool Topmost() {
    const auto window = reinterpret_cast<HWND>(desktop_.HandleOf(Control::MainWindow).value);
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  }

  RecordingEvents events_;
  Win32Desktop desktop_{GetModuleHandleW(nullptr)};
};

TEST_F(DesktopChoicesTest, TheWindowIsKeptAboveOthersAndLetGoAgain) {
  EXPECT_FALSE(Topmost());
  desktop_.SetTopmost(true);
  EXPECT_TRUE(Topmost());
  desktop_.ShowMainWindow(ShowCommand::Show);
  EXPECT_TRUE(Topmost()) << "lost when shown";
  desktop_.SetTopmost(false);
  EXPECT_FALSE(Topmost());
}

// Wine shows one monitor, the whole screen.
TEST_F(DesktopChoicesTest, APointIsOnItsMonitorOrNearestToOne) {
  const Rect screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const std::vector<Point> points = {{0, 0},
                                     {screen.width - 1, screen.height - 1},
                                     {-5000, -5000},
                                     {screen.width + 10, 10},
                                     {10, 1 << 30}};
  for (const Point& point : points) {
    SCOPED_TRACE(std::to_string(point.x) + "," + std::to_string(point.y));
    const std::optional<Rect> monitor = desktop_.MonitorAt(point);
    ASSERT_TRUE(monitor.has_value());
    EXPECT_EQ(*monitor, screen);
  }
}

}  // namespace
}  // namespace pindrel
