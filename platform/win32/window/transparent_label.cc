#include "platform/win32/window/transparent_label.h"

#include <string>

#include "platform/win32/window/offscreen_paint.h"

namespace pindrel {

LRESULT TransparentLabel::OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) {
  switch (message) {
    case WM_SETTEXT: {
      const LRESULT stored = DefWindowProcW(window, message, first, second);
      if (IsWindowVisible(window)) {
        Paint(window, PaintCause::OwnChange);
      } else {
        InvalidateRect(window, nullptr, FALSE);
      }
      return stored;
    }
    case WM_WINDOWPOSCHANGED:
      InvalidateRect(window, nullptr, FALSE);
      return DefWindowProcW(window, message, first, second);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(fonts_.Get(style_.font));
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT:
      Paint(window, PaintCause::Message);
      return 0;
    default:
      return DefWindowProcW(window, message, first, second);
  }
}

void TransparentLabel::Paint(HWND window, PaintCause cause) const {
  OffscreenPaint paint(window, cause);
  POINT beneath = {0, 0};
  MapWindowPoints(window, GetAncestor(window, GA_ROOT), &beneath, 1);
  skin_.Copy(Picture::Background, paint.Dc(), paint.Area(), beneath);

  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  if (text.empty()) {
    return;
  }
  SelectedObject font(paint.Dc(), fonts_.Get(style_.font));
  SetBkMode(paint.Dc(), TRANSPARENT);
  SetTextColor(paint.Dc(), RGB(style_.text.red, style_.text.green, style_.text.blue));
  RECT area = paint.Area();
  DrawTextW(paint.Dc(), text.c_str(), static_cast<int>(text.size()), &area, DrawFlags());
}

UINT TransparentLabel::DrawFlags() const {
  UINT flags = DT_NOCLIP | DT_NOPREFIX;
  switch (style_.align) {
    case Align::Left:
      flags |= DT_LEFT;
      break;
    case Align::Centre:
      flags |= DT_CENTER;
      break;
    case Align::Right:
      flags |= DT_RIGHT;
      break;
  }
  return flags | (style_.wraps ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
}

}  // namespace pindrel
