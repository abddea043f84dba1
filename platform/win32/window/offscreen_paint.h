// Painting without flicker: a control draws its whole client area into an off-screen bitmap, which
// then goes to the screen in one copy, so a half-drawn state never shows.
//
// A control paints either in answer to WM_PAINT, or at once through its device context when it
// knows its own pixels changed: the second way leaves out the update region's bookkeeping, the
// invalidation, the update and its validation, each a request to the window system.
#pragma once

#include <windows.h>

#include "platform/win32/system/unique_handles.h"

namespace pindrel {

enum class PaintCause { Message, OwnChange };

class OffscreenPaint {
 public:
  // Begins painting `window` (in answer to WM_PAINT, or at once for its own change); the
  // destructor copies the drawing to it.
  explicit OffscreenPaint(HWND window, PaintCause cause = PaintCause::Message);
  OffscreenPaint(const OffscreenPaint&) = delete;
  OffscreenPaint& operator=(const OffscreenPaint&) = delete;
  ~OffscreenPaint();

  HDC Dc() const { return buffer_.Get(); }
  const RECT& Area() const { return area_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_ = {};
  HDC screen_;
  RECT area_ = {};
  UniqueMemoryDc buffer_;
  UniqueBitmap bitmap_;
  HGDIOBJ previousBitmap_ = nullptr;
};

}  // namespace pindrel
