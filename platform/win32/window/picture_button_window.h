// The picture buttons (最小化, 关闭, 开始模拟): a picture per look, the look and the click decided
// by PictureButton from the mouse messages that reach the button. The button takes and releases
// the mouse capture as PictureButton wants it, repaints at once when its look changes, reports a
// click through ControlEvents, and never takes the keyboard focus.
#pragma once

#include "platform/platform_ops.h"
#include "platform/win32/window/skin_bitmaps.h"
#include "platform/win32/window/window_object.h"
#include "ui/picture_button.h"

namespace pindrel {

inline constexpr wchar_t kPictureButtonClass[] = L"PindrelPictureButton";

class PictureButtonWindow final : public WindowObject {
 public:
  PictureButtonWindow(Control control, const SkinBitmaps& skin, ControlEvents& events)
      : control_(control), skin_(skin), events_(events) {}
  LRESULT OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) override;

 private:
  void React(HWND window, ButtonReaction reaction);
  void Paint(HWND window) const;
  bool SetPointer() const;

  Control control_;
  const SkinBitmaps& skin_;
  ControlEvents& events_;
  PictureButton button_;
};

}  // namespace pindrel
