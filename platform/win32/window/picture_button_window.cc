#include "platform/win32/window/picture_button_window.h"

#include <windowsx.h>

#include "platform/win32/window/offscreen_paint.h"

namespace pindrel {

namespace {

// Whether the point of a mouse message belongs to the button: it lies over the button, with no
// other window in front of it there.
bool Inside(HWND window, LPARAM point) {
  POINT screen = {GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  ClientToScreen(window, &screen);
  return WindowFromPoint(screen) == window;
}

}  // namespace

LRESULT PictureButtonWindow::OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) {
  switch (message) {
    case WM_MOUSEMOVE:
      React(window, button_.OnMouseMove(Inside(window, second), (first & MK_LBUTTON) != 0));
      return 0;
    case WM_LBUTTONDOWN:
      React(window, button_.OnLeftDown(Inside(window, second)));
      return 0;
    case WM_LBUTTONDBLCLK:
      React(window, button_.OnLeftDoubleClick());
      return 0;
    case WM_LBUTTONUP:
      React(window, button_.OnLeftUp(Inside(window, second)));
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the capture (a menu, a window switch): the button lets go.
      if (reinterpret_cast<HWND>(second) != window && button_.WantsCapture()) {
        React(window, button_.OnMouseMove(false, false));
      }
      return 0;
    case WM_SETCURSOR:
      return SetPointer() ? TRUE : DefWindowProcW(window, message, first, second);
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
      Paint(window);
      return 0;
    default:
      return DefWindowProcW(window, message, first, second);
  }
}

void PictureButtonWindow::React(HWND window, ButtonReaction reaction) {
  if (button_.WantsCapture() && GetCapture() != window) {
    SetCapture(window);
  } else if (!button_.WantsCapture() && GetCapture() == window) {
    ReleaseCapture();
  }
  if (reaction.lookChanged) {
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
  }
  if (reaction.clicked) {
    events_.OnEvent(control_, ControlEvent::Click, 0, 0);
  }
}

void PictureButtonWindow::Paint(HWND window) const {
  OffscreenPaint paint(window);
  FillRect(paint.Dc(), &paint.Area(), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  const Picture picture = *PictureOf(control_, button_.Look());
  const SIZE size = skin_.SizeOf(picture);
  skin_.Copy(picture, paint.Dc(), {0, 0, size.cx, size.cy}, {0, 0});
}

bool PictureButtonWindow::SetPointer() const {
  if (PointerOver(control_) != Pointer::Hand) {
    return false;
  }
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return true;
}

}  // namespace pindrel
