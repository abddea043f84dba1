#include "platform/x11/window/control_stacking.h"

#include <algorithm>
#include <array>

#include "ui/control_table.h"
#include "ui/scaled_window.h"

namespace pindrel::x11 {

namespace {

constexpr std::size_t kPlacedCount = kControlCount - 2;  // the two timers have no place

constexpr std::array<Control, kPlacedCount> BuildTopToBottom() {
  std::array<Control, kPlacedCount> order{};
  std::size_t next = 0;
  const auto take = [&](Control parent) {
    for (const ControlRow& row : kControlTable) {
      if (row.parent == parent && row.kind != ControlKind::Timer && row.name != Control::图片框1) {
        order[next++] = row.name;
      }
    }
  };
  take(Control::MainWindow);
  take(Control::图片框1);
  order[next] = Control::图片框1;
  return order;
}

constexpr std::array<Control, kPlacedCount> kTopToBottom = BuildTopToBottom();

}  // namespace

std::span<const Control> TopToBottom() {
  return kTopToBottom;
}

Control ControlAt(Point at, Scale scale) {
  for (Control control : kTopToBottom) {
    if (ScaledPlace(control, scale).Contains(at)) {
      return control;
    }
  }
  return Control::MainWindow;
}

[[gnu::hot]] std::vector<Control> OverlappingBottomUp(Rect area, Scale scale) {
  std::vector<Control> found;
  for (auto it = kTopToBottom.rbegin(); it != kTopToBottom.rend(); ++it) {
    if (!IsEmpty(Intersection(ScaledPlace(*it, scale), area))) {
      found.push_back(*it);
    }
  }
  return found;
}

[[gnu::hot]] Rect Intersection(Rect a, Rect b) {
  const std::int32_t left = std::max(a.x, b.x);
  const std::int32_t top = std::max(a.y, b.y);
  const std::int32_t right = std::min(a.x + a.width, b.x + b.width);
  const std::int32_t bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace pindrel::x11
