// The cursor's coordinates on their way through the program on a desktop whose monitors have
// different scales, which Wine cannot show (it has one scale): the window is moved to a monitor of
// one scale while the cursor stands on a monitor of another, and the position shown in the status
// line, stored by the two captures and clicked is exactly the device pixel the desktop reported,
// left of and above the primary monitor too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clicker/click_tick.h"
#include "clicker/corner_capture.h"
#include "platform/win32/win32_desktop.h"
#include "recording_events.h"
#include "status/status_tick.h"
#include "ui/scaled_window.h"
#include "values/random_source.h"

namespace pindrel {
namespace {

// The cursor of a desktop as it reports itself to a program aware of each monitor's scale: in
// device pixels of the virtual screen. It records where each click lands.
class MixedScaleCursor final : public CursorServices {
 public:
  POINT at = {0, 0};
  std::vector<Point> clicks;

  bool Read(POINT& where) override {
    where = at;
    return true;
  }
  bool MoveTo(POINT where) override {
    at = where;
    return true;
  }
  void ClickPrimaryButton() override { clicks.push_back({at.x, at.y}); }
};

// The desktop's monitors, in device pixels: the primary one at 100 %, one at 150 % to its left and
// a little above, one at 200 % to its right.
struct Monitor {
  RECT bounds;
  std::int32_t dotsPerInch;
};
constexpr Monitor kPrimary = {{0, 0, 1920, 1080}, 96};
constexpr Monitor kLeft = {{-2880, -400, 0, 1220}, 144};
constexpr Monitor kRight = {{1920, 0, 5760, 2160}, 192};

struct PathCase {
  const Monitor& window;  // where the program's window is
  const Monitor& cursor;  // where the cursor points
  Point point;
};

const PathCase kCases[] = {
    {kPrimary, kLeft, {-1500, -300}}, {kPrimary, kLeft, {-2880, -400}},
    {kLeft, kPrimary, {100, 200}},    {kLeft, kPrimary, {1919, 1079}},
    {kPrimary, kRight, {3001, 1999}}, {kRight, kLeft, {-1, 1219}},
    {kLeft, kRight, {5759, 2159}},
};

std::string PointText(Point point) {
  return std::to_string(point.x) + "," + std::to_string(point.y);
}

class CoordinatePathTest : public ::testing::Test {
 protected:
  void TearDown() override { desktop_.DestroyMainWindow(); }

  // The window moved onto `monitor`, at its top-left corner, as the desktop would move it there.
  void PutWindowOn(const Monitor& monitor) {
    const Scale scale = Scale::FromDotsPerInch(monitor.dotsPerInch);
    const Rect size = ScaledPlace(Control::MainWindow, scale);
    RECT place = {monitor.bounds.left, monitor.bounds.top, monitor.bounds.left + size.width,
                  monitor.bounds.top + size.height};
    SendMessageW(reinterpret_cast<HWND>(desktop_.HandleOf(Control::MainWindow).value),
                 WM_DPICHANGED, MAKEWPARAM(monitor.dotsPerInch, monitor.dotsPerInch),
                 reinterpret_cast<LPARAM>(&place));
  }

  std::string Fields(Control x, Control y) {
    return desktop_.ReadControlText(x) + "," + desktop_.ReadControlText(y);
  }

  MixedScaleCursor cursor_;
  Win32Desktop desktop_{GetModuleHandleW(nullptr), cursor_};
  RecordingEvents events_;
  RandomSource random_;
};

TEST_F(CoordinatePathTest, PointIsShownStoredAndClickedAsTheDesktopReportsIt) {
  for (const PathCase& path : kCases) {
    SCOPED_TRACE("point " + PointText(path.point) + ", window at " +
                 std::to_string(path.window.dotsPerInch) + " dpi, cursor's monitor at " +
                 std::to_string(path.cursor.dotsPerInch) + " dpi");
    ASSERT_TRUE(PtInRect(&path.cursor.bounds, {path.point.x, path.point.y}));
    // A fresh window each time, with empty range fields.
    desktop_.DestroyMainWindow();
    ASSERT_TRUE(desktop_.CreateMainWindow(events_));
    PutWindowOn(path.window);
    cursor_.at = {path.point.x, path.point.y};
    cursor_.clicks.clear();
    const std::string x = std::to_string(path.point.x);
    const std::string y = std::to_string(path.point.y);

    StatusTick(desktop_);
    EXPECT_EQ(desktop_.ReadControlText(Control::提示标签1), "X坐标" + x + "  Y坐标" + y);

    // The first corner alone: the click lands where the cursor stands.
    CaptureTopLeft(desktop_);
    EXPECT_EQ(Fields(Control::编辑框1, Control::编辑框2), x + "," + y);
    ClickTick(desktop_, random_);
    EXPECT_EQ(cursor_.clicks, std::vector<Point>{path.point});

    // Both corners at the point: the range is that one pixel, clicked from the fields' texts
    // with the cursor elsewhere.
    CaptureBottomRight(desktop_);
    EXPECT_EQ(Fields(Control::编辑框3, Control::编辑框4), x + "," + y);
    cursor_.at = {7, 7};
    ClickTick(desktop_, random_);
    EXPECT_EQ(cursor_.clicks, (std::vector<Point>{path.point, path.point}));
  }
}

}  // namespace
}  // namespace pindrel
