#include "ui/control_table.h"

#include <algorithm>

namespace pindrel {

namespace {

constexpr std::array<Control, kTabStopCount> MakeTabCycle() {
  std::array<Control, kTabStopCount> cycle{};
  std::size_t count = 0;
  for (auto row = kControlTable.rbegin(); row != kControlTable.rend(); ++row) {
    if (row->tabStop) {
      cycle[count++] = row->name;
    }
  }
  return cycle;
}

constexpr std::array<Control, kTabStopCount> kTabCycle = MakeTabCycle();

std::size_t PlaceInCycle(Control control) {
  return static_cast<std::size_t>(std::find(kTabCycle.begin(), kTabCycle.end(), control) -
                                  kTabCycle.begin());
}

}  // namespace

std::span<const Control, kTabStopCount> TabCycle() {
  return kTabCycle;
}

Control NextTabStop(Control current) {
  const std::size_t place = PlaceInCycle(current);
  return place == kTabStopCount ? kTabCycle.front() : kTabCycle[(place + 1) % kTabStopCount];
}

Control PreviousTabStop(Control current) {
  const std::size_t place = PlaceInCycle(current);
  return place == kTabStopCount ? kTabCycle.front()
                                : kTabCycle[(place + kTabStopCount - 1) % kTabStopCount];
}

}  // namespace pindrel
