#include "platform/x11/window/notice_layout.h"

#include <algorithm>

#include "ui/control.h"
#include "ui/scaled_window.h"

namespace pindrel::x11 {

namespace {

// The notice at 96 dots per inch.
constexpr int kWidth = 420;
constexpr int kMargin = 16;
constexpr int kLineGap = 4;
constexpr int kParagraphGap = 6;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 14;  // from the last line's gap to the button
constexpr int kGapBelowMainWindow = 16;

}  // namespace

NoticeLayout LayOutNotice(std::span<const std::string_view> paragraphs, const TextWidth& measure,
                          int ascent, int descent, Scale scale) {
  NoticeLayout layout;
  const Rect text = scale.Place({kMargin, 0, kWidth - 2 * kMargin, 0});
  const Rect button =
      scale.Place({kWidth - kMargin - kButtonWidth, 0, kButtonWidth, kButtonHeight});
  layout.width = scale.Coordinate(kWidth);
  layout.textLeft = text.x;
  const int lineHeight = ascent + descent + scale.Coordinate(kLineGap);
  const int paragraphGap = scale.Coordinate(kParagraphGap);
  int top = scale.Coordinate(kMargin);
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) {
      top += paragraphGap;
    }
    for (std::string_view line : WrapText(paragraphs[i], text.width, measure)) {
      layout.lines.push_back({line, top + ascent});
      top += lineHeight;
    }
  }
  layout.button = {button.x, top + scale.Coordinate(kButtonGap), button.width, button.height};
  layout.height = layout.button.y + layout.button.height + scale.Coordinate(kMargin);
  return layout;
}

Point NoticeOrigin(Rect monitor, Scale scale, const NoticeLayout& layout) {
  const Point main = CentredWindowOrigin(monitor.width, monitor.height, scale);
  const int below = main.y + ScaledPlace(Control::MainWindow, scale).height +
                    scale.Coordinate(kGapBelowMainWindow);
  return {monitor.x + std::max(0, (monitor.width - layout.width) / 2),
          monitor.y + std::max(0, std::min(below, monitor.height - layout.height))};
}

}  // namespace pindrel::x11
