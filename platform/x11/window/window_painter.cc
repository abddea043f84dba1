#include "platform/x11/window/window_painter.h"

#include "platform/x11/window/control_stacking.h"
#include "platform/x11/window/pixel_format.h"
#include "platform/x11/window/text_layout.h"
#include "ui/control_table.h"
#include "ui/scaled_window.h"
#include "ui/skin.h"

namespace pindrel::x11 {

namespace {

constexpr Rgb kSelectionFill = {0, 120, 215};
constexpr std::int32_t kEditMargin = 2;
constexpr std::int32_t kCaretWidth = 1;

// Copies between the back buffer, the pictures and the window never have an obscured source, so
// the server need not answer each one with a NoExpose event that would wake the program.
GC CreateCopyGc(Display* display, Window window) {
  XGCValues values = {};
  values.graphics_exposures = False;
  return XCreateGC(display, window, GCGraphicsExposures, &values);
}

}  // namespace

Rect EditTextArea(Control box, Scale scale) {
  const Rect place = RowOf(box).place;
  return scale.Place({place.x + kEditMargin, place.y, place.width - 2 * kEditMargin, place.height});
}

WindowPainter::WindowPainter(Display* display, Window window, Visual* visual, Colormap colormap,
                             int depth, Scale scale, SkinFonts fonts, SkinPictures pictures)
    : display_(display),
      window_(window),
      visual_(visual),
      depth_(depth),
      scale_(scale),
      windowArea_(ScaledPlace(Control::MainWindow, scale)),
      fonts_(std::move(fonts)),
      pictures_(std::move(pictures)),
      backBuffer_(display, XCreatePixmap(display, window, static_cast<unsigned>(windowArea_.width),
                                         static_cast<unsigned>(windowArea_.height),
                                         static_cast<unsigned>(depth))),
      gc_(display, CreateCopyGc(display, window)),
      text_(display, backBuffer_.Get(), visual, colormap) {}

bool WindowPainter::ReplacePicture(Picture picture, const DecodedPicture& decoded) {
  return pictures_.Replace(display_, window_, visual_, depth_, picture, decoded);
}

[[gnu::hot]] void WindowPainter::Repaint(Rect area, const WindowLook& look) {
  const Rect visible = Intersection(area, windowArea_);
  if (IsEmpty(visible)) {
    return;
  }
  for (Control control : OverlappingBottomUp(visible, scale_)) {
    DrawControl(control, Intersection(visible, PlaceOf(control)), look);
  }
  Present(visible);
}

void WindowPainter::Present(Rect area) {
  const Rect visible = Intersection(area, windowArea_);
  if (IsEmpty(visible)) {
    return;
  }
  XCopyArea(display_, backBuffer_.Get(), window_, gc_.Get(), visible.x, visible.y,
            static_cast<unsigned>(visible.width), static_cast<unsigned>(visible.height), visible.x,
            visible.y);
}

Rect WindowPainter::PlaceOf(Control control) const {
  return ScaledPlace(control, scale_);
}

void WindowPainter::DrawControl(Control control, Rect clip, const WindowLook& look) {
  const ControlRow& row = RowOf(control);
  switch (row.kind) {
    case ControlKind::PicBox:
    case ControlKind::PicBtn: {
      const ButtonLook buttonLook =
          row.kind == ControlKind::PicBtn ? look.LookOf(control) : ButtonLook::Normal;
      DrawPicture(pictures_.Get(*PictureOf(control, buttonLook)), PlaceOf(control), clip);
      break;
    }
    case ControlKind::TransLabel:
      DrawLabel(control, clip, look.LabelText(control));
      break;
    case ControlKind::EditBox:
      DrawEditBox(control, clip, look.EditOf(control), look.ShowsFocus(control));
      break;
    case ControlKind::Window:
    case ControlKind::Label:
    case ControlKind::Timer:
      break;
  }
}

void WindowPainter::DrawPicture(Pixmap picture, Rect place, Rect clip) {
  XCopyArea(display_, picture, backBuffer_.Get(), gc_.Get(), clip.x - place.x, clip.y - place.y,
            static_cast<unsigned>(clip.width), static_cast<unsigned>(clip.height), clip.x, clip.y);
}

[[gnu::hot]] void WindowPainter::DrawLabel(Control label, Rect clip, std::string_view text) {
  if (text.empty()) {
    return;
  }
  const TextStyle style = *TextStyleOf(label);
  const Rect place = PlaceOf(label);
  const int ascent = fonts_.Ascent(style.font);
  const int descent = fonts_.Descent(style.font);
  const auto measure = [&](std::string_view piece) { return fonts_.Width(style.font, piece); };
  ClipTextTo(clip);
  if (style.wraps) {
    int baseline = place.y + ascent;
    for (std::string_view line : WrapText(text, place.width, measure)) {
      DrawText(style.font, style.text, LineLeft(style.align, place, measure(line)), baseline, line);
      baseline += ascent + descent;
    }
    return;
  }
  DrawText(style.font, style.text, LineLeft(style.align, place, measure(text)),
           CentredBaseline(place, ascent, descent), text);
}

void WindowPainter::DrawEditBox(Control box, Rect clip, const LineEdit& edit, bool focused) {
  const TextStyle style = *TextStyleOf(box);
  const Rect place = PlaceOf(box);
  const int ascent = fonts_.Ascent(style.font);
  const int descent = fonts_.Descent(style.font);
  const auto measure = [&](std::string_view piece) { return fonts_.Width(style.font, piece); };
  FillRect(clip, *style.background);

  const Rect inner = EditTextArea(box, scale_);
  const int left = inner.x - edit.ScrollPixels();
  const std::string_view shown = edit.VisibleText(inner.width, measure);
  const int baseline = CentredBaseline(place, ascent, descent);
  const int lineTop = baseline - ascent;
  const int lineHeight = ascent + descent;
  const Rect textClip = Intersection(clip, inner);
  ClipTextTo(textClip);
  DrawText(style.font, style.text, left, baseline, shown);
  if (!focused) {
    return;
  }
  const auto viewX = [&](std::size_t position) {
    return inner.x + edit.ViewX(position, inner.width, measure);
  };
  if (edit.HasSelection()) {
    const int from = viewX(edit.SelectionStart());
    const int to = viewX(edit.SelectionEnd());
    const Rect selected = Intersection(textClip, {from, lineTop, to - from, lineHeight});
    FillRect(selected, kSelectionFill);
    ClipTextTo(selected);
    DrawText(style.font, kWhite, left, baseline, shown);
  }
  FillRect(Intersection(clip,
                        {viewX(edit.Caret()), lineTop, scale_.Coordinate(kCaretWidth), lineHeight}),
           style.text);
}

void WindowPainter::FillRect(Rect place, Rgb colour) {
  if (IsEmpty(place)) {
    return;
  }
  XSetForeground(display_, gc_.Get(), PixelOf(colour));
  XFillRectangle(display_, backBuffer_.Get(), gc_.Get(), place.x, place.y,
                 static_cast<unsigned>(place.width), static_cast<unsigned>(place.height));
}

void WindowPainter::DrawText(Font font, Rgb colour, int x, int baseline, std::string_view text) {
  fonts_.Draw(text_, font, colour, x, baseline, text);
}

void WindowPainter::ClipTextTo(Rect clip) {
  text_.Clip(clip);
}

// The visual is TrueColor, so a colour is its pixel value and needs no allocation.
unsigned long WindowPainter::PixelOf(Rgb colour) const {
  return PackPixel(colour, {visual_->red_mask, visual_->green_mask, visual_->blue_mask});
}

}  // namespace pindrel::x11
