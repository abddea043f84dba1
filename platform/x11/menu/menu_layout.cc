#include "platform/x11/menu/menu_layout.h"

#include <algorithm>

namespace pindrel::x11 {

namespace {

// Classic menu metrics at 96 dots per inch.
constexpr std::int32_t kFrame = 3;
constexpr std::int32_t kRowHeight = 22;
constexpr std::int32_t kRowPadding = 6;  // above and below the text together
constexpr std::int32_t kSeparatorHeight = 9;
constexpr std::int32_t kMarkColumn = 26;
constexpr std::int32_t kHintGap = 28;
constexpr std::int32_t kArrowColumn = 22;
constexpr std::int32_t kMinimumWidth = 120;

std::int32_t Clamp(std::int32_t start, std::int32_t length, std::int32_t low, std::int32_t extent) {
  const std::int32_t highest = low + extent - length;
  return std::max(low, std::min(start, highest));
}

}  // namespace

MenuLayout LayOutMenu(std::span<const MenuItem> items, const TextWidth& measure,
                      std::int32_t fontHeight, Scale scale, std::int32_t widest) {
  MenuLayout layout;
  layout.frame = scale.Coordinate(kFrame);
  const std::int32_t rowHeight =
      std::max(scale.Coordinate(kRowHeight), fontHeight + scale.Coordinate(kRowPadding));
  const std::int32_t separatorHeight = scale.Coordinate(kSeparatorHeight);
  std::int32_t widestText = 0;
  std::int32_t widestHint = 0;
  std::int32_t y = layout.frame;
  for (const MenuItem& item : items) {
    const std::int32_t height = item.IsSeparator() ? separatorHeight : rowHeight;
    layout.rows.push_back({layout.frame, y, 0, height});
    y += height;
    if (!item.IsSeparator()) {
      widestText = std::max(widestText, measure(item.text));
      widestHint = std::max(widestHint, item.hint.empty() ? 0 : measure(item.hint));
    }
  }
  const std::int32_t hintPart = widestHint > 0 ? scale.Coordinate(kHintGap) + widestHint : 0;
  const std::int32_t wanted = std::max(
      scale.Coordinate(kMarkColumn) + widestText + hintPart + scale.Coordinate(kArrowColumn),
      scale.Coordinate(kMinimumWidth) - 2 * layout.frame);
  const std::int32_t inner = std::max(1, std::min(wanted, widest - 2 * layout.frame));
  for (Rect& row : layout.rows) {
    row.width = inner;
  }
  layout.width = inner + 2 * layout.frame;
  layout.height = y + layout.frame;
  layout.markCentre = layout.frame + scale.Coordinate(kMarkColumn) / 2;
  layout.textLeft = layout.frame + scale.Coordinate(kMarkColumn);
  layout.hintRight = layout.frame + inner - scale.Coordinate(kArrowColumn);
  layout.arrowCentre = layout.hintRight + scale.Coordinate(kArrowColumn) / 2;
  return layout;
}

std::optional<std::size_t> ItemAt(const MenuLayout& layout, Point inMenu) {
  for (std::size_t index = 0; index < layout.rows.size(); ++index) {
    if (layout.rows[index].Contains(inMenu)) {
      return index;
    }
  }
  return std::nullopt;
}

Rect PlaceMenu(Point at, std::int32_t width, std::int32_t height, Rect monitor) {
  return {Clamp(at.x, width, monitor.x, monitor.width),
          Clamp(at.y, height, monitor.y, monitor.height), width, height};
}

Rect PlaceSubmenu(Rect parent, Rect row, const MenuLayout& submenu, Rect monitor) {
  const std::int32_t right = parent.x + parent.width;
  const bool roomOnRight = right + submenu.width <= monitor.x + monitor.width;
  const std::int32_t x = roomOnRight ? right : parent.x - submenu.width;
  return PlaceMenu({x, row.y - submenu.frame}, submenu.width, submenu.height, monitor);
}

}  // namespace pindrel::x11
