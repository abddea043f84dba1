// Where a label's text goes inside its rectangle: the lines of a wrapping label, the left edge of
// a line for each alignment, and the baseline of a vertically centred line. Widths come from a
// measuring callback, so the rules hold for any font.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/geometry.h"
#include "ui/skin.h"

namespace pindrel::x11 {

using TextWidth = std::function<int(std::string_view)>;

// The text broken into lines no wider than `width` where it can be: after a blank (the blanks at
// the break are dropped) or next to a Chinese character. A single word wider than the line stays
// whole on a line of its own.
std::vector<std::string_view> WrapText(std::string_view text, int width, const TextWidth& measure);

// The x of a line `textWidth` wide inside `box`; a line too wide spills past the edge opposite
// its alignment (both edges when centred).
std::int32_t LineLeft(Align align, Rect box, int textWidth);

// The baseline of one line with the font's ascent and descent, centred in `box`.
std::int32_t CentredBaseline(Rect box, int ascent, int descent);

}  // namespace pindrel::x11
