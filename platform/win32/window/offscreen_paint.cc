#include "platform/win32/window/offscreen_paint.h"

namespace pindrel {

namespace {

// A 32-bit top-down bitmap of `area`'s size. Its format is fixed, so making it asks nothing of the
// display, where a bitmap compatible with the screen asks the display for its colour depth; under
// Wine that question is a round of server requests at every paint.
HBITMAP CreateDrawingBitmap(HDC screen, const RECT& area) {
  BITMAPINFO format = {};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = area.right;
  format.bmiHeader.biHeight = -area.bottom;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  return CreateDIBSection(screen, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
}

}  // namespace

OffscreenPaint::OffscreenPaint(HWND window, PaintCause cause)
    : window_(window),
      screen_(cause == PaintCause::Message ? BeginPaint(window, &paint_) : GetDC(window)) {
  GetClientRect(window, &area_);
  buffer_.Reset(CreateCompatibleDC(screen_));
  bitmap_.Reset(CreateDrawingBitmap(screen_, area_));
  previousBitmap_ = SelectObject(buffer_.Get(), bitmap_.Get());
}

OffscreenPaint::~OffscreenPaint() {
  BitBlt(screen_, 0, 0, area_.right, area_.bottom, buffer_.Get(), 0, 0, SRCCOPY);
  SelectObject(buffer_.Get(), previousBitmap_);
  if (paint_.hdc != nullptr) {
    EndPaint(window_, &paint_);
  } else {
    ReleaseDC(window_, screen_);
  }
}

}  // namespace pindrel
