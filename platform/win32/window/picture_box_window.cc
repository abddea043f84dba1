#include "platform/win32/window/picture_box_window.h"

#include "platform/win32/window/offscreen_paint.h"
#include "platform/win32/window/window_drag.h"

namespace pindrel {

LRESULT PictureBoxWindow::OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) {
  switch (message) {
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_LBUTTONDOWN:
      DragTopLevelWindow(window);
      return 0;
    default:
      return DefWindowProcW(window, message, first, second);
  }
}

void PictureBoxWindow::Paint(HWND window) const {
  OffscreenPaint paint(window);
  FillRect(paint.Dc(), &paint.Area(), GetSysColorBrush(COLOR_BTNFACE));
  skin_.Stretch(picture_, paint.Dc(), paint.Area());
}

}  // namespace pindrel
