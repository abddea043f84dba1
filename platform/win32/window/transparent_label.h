// The transparent labels (提示标签1 to 提示标签9): text drawn straight onto the window's
// background, in the label's colour, font and alignment. Every label lies over the background
// picture and over nothing else, so each paint starts from the background picture's pixels beneath
// the label: a new text never shows a trace of the old one. A changed text is drawn at once,
// straight through the label's device context while the label can be seen: the clock changes it
// every second, and an invalidation and the WM_PAINT it brings would add five requests to the
// window system each time. A label that cannot be seen is only invalidated, and paints when shown.
//
// The window text holds the label's text, so other programs read it with WM_GETTEXT, and
// WM_GETFONT answers with the font it is drawn in, which follows the window's scale.
#pragma once

#include "platform/win32/window/offscreen_paint.h"
#include "platform/win32/window/skin_bitmaps.h"
#include "platform/win32/window/skin_fonts.h"
#include "platform/win32/window/window_object.h"
#include "ui/skin.h"

namespace pindrel {

inline constexpr wchar_t kTransparentLabelClass[] = L"PindrelTransparentLabel";

class TransparentLabel final : public WindowObject {
 public:
  TransparentLabel(const TextStyle& style, const SkinFonts& fonts, const SkinBitmaps& skin)
      : style_(style), fonts_(fonts), skin_(skin) {}
  LRESULT OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) override;

 private:
  void Paint(HWND window, PaintCause cause) const;
  UINT DrawFlags() const;

  TextStyle style_;
  const SkinFonts& fonts_;
  const SkinBitmaps& skin_;
};

}  // namespace pindrel
