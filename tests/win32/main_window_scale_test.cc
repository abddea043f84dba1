// The main window moved to monitors of other scales, as WM_DPICHANGED tells it (Wine has one scale
// for every monitor, so the test sends the message itself): the window takes the place the
// desktop suggests, every control its place at the new scale, the texts their fonts at the new
// heights, the pictures are drawn anew at the new sizes, and the edit boxes keep their least
// height for their font. A scale the message misstates counts as 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/win32/window/main_window.h"
#include "recording_events.h"
#include "ui/scaled_window.h"
#include "ui/skin.h"

namespace pindrel {
namespace {

class MainWindowScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = MainWindow::Create(GetModuleHandleW(nullptr), events_);
    ASSERT_NE(window_, nullptr);
    // The suite's Wine prefix is at 96 dots per inch.
    ASSERT_EQ(window_->CurrentScale(), Scale());
  }

  HWND Handle(Control control) const { return window_->HandleOf(control); }

  void MoveToMonitor(std::int32_t dotsPerInch, RECT suggested) {
    SendMessageW(Handle(Control::MainWindow), WM_DPICHANGED, MAKEWPARAM(dotsPerInch, dotsPerInch),
                 reinterpret_cast<LPARAM>(&suggested));
  }

  Rect PlaceOf(Control control) const {
    RECT bounds;
    GetWindowRect(Handle(control), &bounds);
    MapWindowPoints(nullptr, GetParent(Handle(control)), reinterpret_cast<POINT*>(&bounds), 2);
    return {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
  }

  LONG FontHeightOf(Control control) const {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(control), WM_GETFONT, 0, 0));
    LOGFONTW look = {};
    return GetObjectW(font, sizeof look, &look) == sizeof look ? look.lfHeight : 0;
  }

  int TextHeightOf(Control control) const {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(control), WM_GETFONT, 0, 0));
    const HDC dc = GetDC(Handle(control));
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(Handle(control), dc);
    return metrics.tmHeight;
  }

  // Every control at its place at `scale`; an edit box lower than its font's text height and two
  // edges (2 pixels under Wine at every scale) is that tall instead.
  void ExpectControlsPlacedAt(Scale scale) const {
    for (const ControlRow& row : kControlTable) {
      if (row.kind == ControlKind::Timer) {
        continue;
      }
      SCOPED_TRACE(std::string(row.nameText));
      Rect expected = ScaledPlace(row.name, scale);
      if (row.kind == ControlKind::EditBox) {
        expected.height = std::max(expected.height, TextHeightOf(row.name) + 4);
      }
      EXPECT_EQ(PlaceOf(row.name), expected);
    }
  }

  RecordingEvents events_;
  std::unique_ptr<MainWindow> window_;
};

// Character heights (negative: the desktop's convention) of the three fonts at each scale; the
// default GUI font is 11 pixels high at 96 dots per inch under Wine.
struct FontHeights {
  std::int32_t dotsPerInch;
  LONG yaHei12;
  LONG yaHei14;
  LONG defaultGui;
};

constexpr FontHeights kFontHeights[] = {
    {120, -15, -18, -14},
    {144, -18, -21, -17},
    {192, -24, -28, -22},
    {96, -12, -14, -11},
};

TEST_F(MainWindowScaleTest, WindowTakesEachNewMonitorsScaleAndTheSuggestedPlace) {
  // Left of the primary monitor, as a monitor there would suggest it.
  constexpr POINT kSuggestedCorner = {-900, 40};
  for (const FontHeights& heights : kFontHeights) {
    SCOPED_TRACE(heights.dotsPerInch);
    const Scale scale = Scale::FromDotsPerInch(heights.dotsPerInch);
    const Rect size = ScaledPlace(Control::MainWindow, scale);
    const RECT suggested = {kSuggestedCorner.x, kSuggestedCorner.y, kSuggestedCorner.x + size.width,
                            kSuggestedCorner.y + size.height};
    MoveToMonitor(heights.dotsPerInch, suggested);

    EXPECT_EQ(window_->CurrentScale(), scale);
    RECT bounds;
    GetWindowRect(Handle(Control::MainWindow), &bounds);
    EXPECT_TRUE(EqualRect(&bounds, &suggested));
    RECT client;
    GetClientRect(Handle(Control::MainWindow), &client);
    EXPECT_EQ(client.right, size.width);
    EXPECT_EQ(client.bottom, size.height);
    ExpectControlsPlacedAt(scale);
    for (const TextStyle& style : kTextStyles) {
      SCOPED_TRACE(std::string(RowOf(style.control).nameText));
      const LONG want = style.font == Font::YaHei12   ? heights.yaHei12
                        : style.font == Font::YaHei14 ? heights.yaHei14
                                                      : heights.defaultGui;
      EXPECT_EQ(FontHeightOf(style.control), want);
    }
  }
}

TEST_F(MainWindowScaleTest, SizeAskedForBeforeAScaleChangeIsTheWindowsSizeAtTheNewScale) {
  for (const std::int32_t dotsPerInch : {144, 192, 96}) {
    SIZE size = {};
    SendMessageW(Handle(Control::MainWindow), WM_GETDPISCALEDSIZE, dotsPerInch,
                 reinterpret_cast<LPARAM>(&size));
    const Rect want = ScaledPlace(Control::MainWindow, Scale::FromDotsPerInch(dotsPerInch));
    EXPECT_EQ(size.cx, want.width) << dotsPerInch;
    EXPECT_EQ(size.cy, want.height) << dotsPerInch;
  }
}

// The colour of a pixel of a control as it is painted on the screen, as 0xRRGGBB.
COLORREF PaintedPixel(HWND control, int x, int y) {
  const HDC dc = GetDC(control);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(control, dc);
  return RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour));
}

TEST_F(MainWindowScaleTest, PicturesAreDrawnAnewForTheNewScale) {
  const HWND window = Handle(Control::MainWindow);
  ShowWindow(window, SW_SHOWNA);
  for (const std::int32_t dotsPerInch : {144, 192}) {
    SCOPED_TRACE(dotsPerInch);
    const Rect size = ScaledPlace(Control::MainWindow, Scale::FromDotsPerInch(dotsPerInch));
    MoveToMonitor(dotsPerInch, {0, 0, size.width, size.height});
    UpdateWindow(window);
    // The far corner of the minimise button: a picture of the old size would leave the black
    // the button is painted on first there.
    const Rect button = PlaceOf(Control::最小化);
    EXPECT_EQ(PaintedPixel(Handle(Control::最小化), button.width - 1, button.height - 1),
              0x407FF7U);
    // The lighter panel's right edge lies where its scaled edge does, sharp.
    const std::int32_t edge = Scale::FromDotsPerInch(dotsPerInch).Coordinate(248);
    const HWND background = Handle(Control::图片框1);
    EXPECT_EQ(PaintedPixel(background, edge - 1, 100), 0x8AB1FAU);
    EXPECT_EQ(PaintedPixel(background, edge, 100), 0x407FF7U);
  }
}

TEST_F(MainWindowScaleTest, MisstatedScaleCountsAsOne) {
  MoveToMonitor(192, {0, 0, 774, 428});
  for (const std::int32_t misstated : {0, 20, 0xFFFF}) {
    SCOPED_TRACE(misstated);
    MoveToMonitor(misstated, {10, 20, 10 + 387, 20 + 214});
    EXPECT_EQ(window_->CurrentScale(), Scale());
    ExpectControlsPlacedAt(Scale());
    EXPECT_EQ(FontHeightOf(Control::提示标签3), -12);
  }
}

}  // namespace
}  // namespace pindrel
