#include "platform/win32/window/offscreen_paint.h"

namespace pindrel {

OffscreenPaint::OffscreenPaint(HWND window)
    : window_(window), screen_(BeginPaint(window, &paint_)) {
  GetClientRect(window, &area_);
  buffer_.Reset(CreateCompatibleDC(screen_));
  bitmap_.Reset(CreateCompatibleBitmap(screen_, area_.right, area_.bottom));
  previousBitmap_ = SelectObject(buffer_.Get(), bitmap_.Get());
}

OffscreenPaint::~OffscreenPaint() {
  BitBlt(screen_, 0, 0, area_.right, area_.bottom, buffer_.Get(), 0, 0, SRCCOPY);
  SelectObject(buffer_.Get(), previousBitmap_);
  EndPaint(window_, &paint_);
}

}  // namespace pindrel
