#include "platform/win32/window/offscreen_paint.h"

#include "platform/win32/window/top_down_bitmap.h"

namespace pindrel {

OffscreenPaint::OffscreenPaint(HWND window, PaintCause cause)
    : window_(window),
      screen_(cause == PaintCause::Message ? BeginPaint(window, &paint_) : GetDC(window)) {
  GetClientRect(window, &area_);
  buffer_.Reset(CreateCompatibleDC(screen_));
  void* pixels = nullptr;
  bitmap_.Reset(CreateTopDownBitmap(area_.right, area_.bottom, &pixels));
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
