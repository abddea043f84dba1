#include "platform/x11/menu/menu_painter.h"

#include <array>

#include "platform/x11/window/pixel_format.h"
#include "platform/x11/window/text_layout.h"

namespace pindrel::x11 {

namespace {

constexpr Rgb kFace = kWhite;
constexpr Rgb kText = {32, 32, 32};
constexpr Rgb kHint = {96, 96, 96};
constexpr Rgb kSeparator = {208, 208, 208};
constexpr Rgb kHighlightText = kWhite;
constexpr std::int32_t kBorder = 1;
constexpr std::int32_t kSeparatorInset = 4;
constexpr std::int32_t kMarkStroke = 2;
constexpr std::int32_t kDotDiameter = 6;
constexpr std::int32_t kArrowHalfHeight = 4;
constexpr std::int32_t kArrowWidth = 4;

// The check mark's corners, from the mark's centre, at 96 dots per inch.
constexpr std::array<Point, 3> kCheckCorners = {{{-4, 0}, {-1, 3}, {4, -3}}};

GC CreateMenuGc(Display* display, Drawable drawable) {
  XGCValues values = {};
  values.graphics_exposures = False;
  return XCreateGC(display, drawable, GCGraphicsExposures, &values);
}

}  // namespace

MenuPainter::MenuPainter(const MenuLook& look, Window window, const MenuLayout& layout)
    : look_(look),
      window_(window),
      layout_(layout),
      backBuffer_(
          look.display,
          XCreatePixmap(look.display, window, static_cast<unsigned>(layout.width),
                        static_cast<unsigned>(layout.height), static_cast<unsigned>(look.depth))),
      gc_(look.display, CreateMenuGc(look.display, window)),
      text_(look.display, backBuffer_.Get(), look.visual, look.colormap) {}

void MenuPainter::Draw(std::span<const MenuItem> items, std::optional<std::size_t> highlighted) {
  const std::int32_t border = look_.scale.Coordinate(kBorder);
  FillRect({0, 0, layout_.width, layout_.height}, kSkinBlue);
  FillRect({border, border, layout_.width - 2 * border, layout_.height - 2 * border}, kFace);
  for (std::size_t index = 0; index < items.size() && index < layout_.rows.size(); ++index) {
    DrawItem(items[index], layout_.rows[index], highlighted == index);
  }
  Present();
}

void MenuPainter::Present() {
  XCopyArea(look_.display, backBuffer_.Get(), window_, gc_.Get(), 0, 0,
            static_cast<unsigned>(layout_.width), static_cast<unsigned>(layout_.height), 0, 0);
}

void MenuPainter::DrawItem(const MenuItem& item, Rect row, bool highlighted) {
  const Scale scale = look_.scale;
  if (item.IsSeparator()) {
    const std::int32_t inset = scale.Coordinate(kSeparatorInset);
    FillRect({row.x + inset, row.y + row.height / 2, row.width - 2 * inset, scale.Coordinate(1)},
             kSeparator);
    return;
  }
  if (highlighted) {
    FillRect(row, kSkinBlue);
  }
  const Rgb text = highlighted ? kHighlightText : kText;
  if (item.marked && item.mark == MenuMark::Check) {
    DrawCheck(row, text);
  } else if (item.marked && item.mark == MenuMark::Radio) {
    DrawDot(row, text);
  }
  DrawText(text, layout_.textLeft, row, item.text);
  if (!item.hint.empty()) {
    DrawText(highlighted ? kHighlightText : kHint,
             layout_.hintRight - look_.fonts->Width(kMenuFont, item.hint), row, item.hint);
  }
  if (!item.submenu.empty()) {
    DrawArrow(row, text);
  }
}

void MenuPainter::DrawCheck(Rect row, Rgb colour) {
  const Scale scale = look_.scale;
  const std::int32_t centreY = row.y + row.height / 2;
  std::array<XPoint, kCheckCorners.size()> corners = {};
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const Point corner = kCheckCorners[index];
    corners[index] = {
        static_cast<short>(layout_.markCentre + (corner.x < 0 ? -scale.Coordinate(-corner.x)
                                                              : scale.Coordinate(corner.x))),
        static_cast<short>(
            centreY + (corner.y < 0 ? -scale.Coordinate(-corner.y) : scale.Coordinate(corner.y)))};
  }
  XSetForeground(look_.display, gc_.Get(), PixelOf(colour));
  XSetLineAttributes(look_.display, gc_.Get(), static_cast<unsigned>(scale.Coordinate(kMarkStroke)),
                     LineSolid, CapButt, JoinMiter);
  XDrawLines(look_.display, backBuffer_.Get(), gc_.Get(), corners.data(),
             static_cast<int>(corners.size()), CoordModeOrigin);
}

void MenuPainter::DrawDot(Rect row, Rgb colour) {
  const std::int32_t diameter = look_.scale.Coordinate(kDotDiameter);
  XSetForeground(look_.display, gc_.Get(), PixelOf(colour));
  XFillArc(look_.display, backBuffer_.Get(), gc_.Get(), layout_.markCentre - diameter / 2,
           row.y + (row.height - diameter) / 2, static_cast<unsigned>(diameter),
           static_cast<unsigned>(diameter), 0, 360 * 64);
}

void MenuPainter::DrawArrow(Rect row, Rgb colour) {
  const std::int32_t half = look_.scale.Coordinate(kArrowHalfHeight);
  const std::int32_t width = look_.scale.Coordinate(kArrowWidth);
  const std::int32_t left = layout_.arrowCentre - width / 2;
  const std::int32_t centreY = row.y + row.height / 2;
  std::array<XPoint, 3> corners = {
      {{static_cast<short>(left), static_cast<short>(centreY - half)},
       {static_cast<short>(left + width), static_cast<short>(centreY)},
       {static_cast<short>(left), static_cast<short>(centreY + half)}}};
  XSetForeground(look_.display, gc_.Get(), PixelOf(colour));
  XFillPolygon(look_.display, backBuffer_.Get(), gc_.Get(), corners.data(),
               static_cast<int>(corners.size()), Convex, CoordModeOrigin);
}

void MenuPainter::FillRect(Rect place, Rgb colour) {
  if (place.width <= 0 || place.height <= 0) {
    return;
  }
  XSetForeground(look_.display, gc_.Get(), PixelOf(colour));
  XFillRectangle(look_.display, backBuffer_.Get(), gc_.Get(), place.x, place.y,
                 static_cast<unsigned>(place.width), static_cast<unsigned>(place.height));
}

void MenuPainter::DrawText(Rgb colour, std::int32_t x, Rect row, std::string_view text) {
  const std::int32_t baseline =
      CentredBaseline(row, look_.fonts->Ascent(kMenuFont), look_.fonts->Descent(kMenuFont));
  text_.Clip(row);
  look_.fonts->Draw(text_, kMenuFont, colour, x, baseline, text);
}

// The visual is TrueColor, so a colour is its pixel value and needs no allocation.
unsigned long MenuPainter::PixelOf(Rgb colour) const {
  return PackPixel(colour,
                   {look_.visual->red_mask, look_.visual->green_mask, look_.visual->blue_mask});
}

}  // namespace pindrel::x11
