// 图片框1, the picture box: the background picture stretched over its client area. Pressing on it
// drags the window. It is the parent of some controls, which it never paints over.
#pragma once

#include "platform/win32/window/skin_bitmaps.h"
#include "platform/win32/window/window_object.h"

namespace pindrel {

inline constexpr wchar_t kPictureBoxClass[] = L"PindrelPictureBox";

class PictureBoxWindow final : public WindowObject {
 public:
  PictureBoxWindow(const SkinBitmaps& skin, Picture picture) : skin_(skin), picture_(picture) {}
  LRESULT OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) override;

 private:
  void Paint(HWND window) const;

  const SkinBitmaps& skin_;
  Picture picture_;
};

}  // namespace pindrel
