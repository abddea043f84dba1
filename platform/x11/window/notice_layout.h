// Where the Wayland notice's lines and button go, how large its window is, and where it stands on
// the screen, at the window's scale. The notice's sizes are given at 96 dots per inch and scaled as
// the main window's controls are: lengths by Scale::Coordinate, places across by their edges. Its
// lines are as high as the font opened at the scaled size makes them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/x11/window/text_layout.h"
#include "ui/geometry.h"
#include "ui/scale.h"

namespace pindrel::x11 {

struct PlacedLine {
  std::string_view text;
  std::int32_t baseline = 0;
  friend bool operator==(const PlacedLine&, const PlacedLine&) = default;
};

// The notice's window and what goes in it, in device pixels from its top-left corner.
struct NoticeLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t textLeft = 0;  // the left edge of every line
  std::vector<PlacedLine> lines;
  Rect button;  // at the right, below the lines
};

// The paragraphs broken into lines of the scaled text width, one below the other with a gap
// between paragraphs, and the button below them. `measure`, `ascent` and `descent` are the font's
// as opened at `scale`.
NoticeLayout LayOutNotice(std::span<const std::string_view> paragraphs, const TextWidth& measure,
                          int ascent, int descent, Scale scale);

// The notice's top-left corner in root coordinates: centred across `monitor` (the primary one,
// where the main window is centred at `scale`), a scaled gap below the main window, and moved up
// as far as it takes to keep the notice on the monitor, but never above its top.
Point NoticeOrigin(Rect monitor, Scale scale, const NoticeLayout& layout);

}  // namespace pindrel::x11
