// Which clock text of a span of years is the widest in a font whose characters are drawn side by
// side without kerning (as Xft draws them): the status line's clock has to fit its label for every
// one of them, and the font is chosen by this text's width.
#pragma once

#include <array>

#include "values/local_clock.h"

namespace pindrel::x11 {

// Advances of the digits 0 to 9, in pixels.
using DigitWidths = std::array<int, 10>;

// The second of the years `firstYear` to `lastYear` whose clock text is widest with these digit
// advances: a time with a second other than zero, so that the text holds every field, and each
// field the widest number the calendar allows there (the month and the day chosen together).
LocalTime WidestClockTime(int firstYear, int lastYear, const DigitWidths& digits);

}  // namespace pindrel::x11
