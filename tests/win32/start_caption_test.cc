// The start button's pictures on the real window follow the start key the program names: another
// key's name is drawn in place of (F9), and F9 gives the button back the skin's own pictures.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/win32/window/main_window.h"
#include "recording_events.h"
#include "window_pixels.h"

namespace pindrel {
namespace {

// The button's pixels as painted on the screen.
std::vector<COLORREF> PixelsOf(HWND button) {
  UpdateWindow(button);
  return PixelsOnScreen(button);
}

TEST(StartCaptionTest, F9GivesTheButtonBackTheSkinsOwnPictures) {
  RecordingEvents events;
  const std::unique_ptr<MainWindow> window = MainWindow::Create(GetModuleHandleW(nullptr), events);
  ASSERT_NE(window, nullptr);
  ShowWindow(window->HandleOf(Control::MainWindow), SW_SHOWNA);
  const HWND button = window->HandleOf(Control::开始模拟);
  const std::vector<COLORREF> skin = PixelsOf(button);

  window->SetStartKeyCaption("Ctrl+F9");
  EXPECT_NE(PixelsOf(button), skin);
  window->SetStartKeyCaption("F9");
  EXPECT_EQ(PixelsOf(button), skin);
}

}  // namespace
}  // namespace pindrel
