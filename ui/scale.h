// The window's scale: how many device pixels stand for one of the 96-dots-per-inch pixels that the
// control table, the fonts and the pictures are described in. A desktop reports it as dots per
// inch (96 is 1, 120 is 1.25, 144 is 1.5, 192 is 2, and anything between).
//
// Lengths are scaled by one rule: a coordinate c becomes c × dpi / 96 rounded half up, and a
// rectangle is scaled by its edges, not by its size, so its width is the distance between its
// scaled left and right edges. Two controls that touch at 96 dpi share an edge and so still touch;
// rounding never changes the order of two coordinates, so controls that are apart never overlap.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/geometry.h"

namespace pindrel {

class Scale {
 public:
  static constexpr std::int32_t kBaseDotsPerInch = 96;
  // Reported values outside this range (a twentieth of the size to ten times it would still be
  // usable, but no desktop offers them) are taken as a misreading.
  static constexpr std::int32_t kFewestDotsPerInch = 48;
  static constexpr std::int32_t kMostDotsPerInch = 480;

  // 96 dots per inch: every length as the control table gives it.
  constexpr Scale() = default;

  // The scale of `dotsPerInch` as a desktop reports it; 1 when the value is 0, negative, not a
  // number or outside the accepted range.
  static Scale FromDotsPerInch(double dotsPerInch);
  static Scale FromDotsPerInch(std::int32_t dotsPerInch);

  std::int32_t DotsPerInch() const { return dotsPerInch_; }
  bool IsOne() const { return dotsPerInch_ == kBaseDotsPerInch; }

  // A coordinate or a length measured from 0, rounded half up.
  std::int32_t Coordinate(std::int32_t base) const;
  // A rectangle by its edges.
  Rect Place(Rect base) const;
  // A font's character height; the sign (the desktop's convention for character heights against
  // cell heights) is kept.
  std::int32_t FontHeight(std::int32_t base) const;

  friend bool operator==(const Scale&, const Scale&) = default;

 private:
  explicit constexpr Scale(std::int32_t dotsPerInch) : dotsPerInch_(dotsPerInch) {}

  std::int32_t dotsPerInch_ = kBaseDotsPerInch;
};

}  // namespace pindrel
