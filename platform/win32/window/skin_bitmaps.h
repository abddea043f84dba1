// The skin's pictures as bitmaps at the window's scale, copied onto the controls. At scale 1 they
// are decoded from the PNG files that the resource script builds into the program (RCDATA named
// after each file); at any other scale each is drawn anew at its control's scaled size. The start
// button's pictures name the start key the user chose. The program icon is not among them: the
// window takes it from the icon group resource.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string_view>

#include "platform/win32/system/unique_handles.h"
#include "ui/scale.h"
#include "ui/skin.h"

namespace pindrel {

class SkinBitmaps {
 public:
  // The pictures at `scale`, the start button's naming the key `startKey` (kPicturedStartKey for
  // the pictures as the skin has them); none when a picture is missing from the resources or
  // cannot be decoded or drawn.
  static std::optional<SkinBitmaps> Load(HINSTANCE instance, Scale scale,
                                         std::string_view startKey);

  // The picture's size in pixels.
  SIZE SizeOf(Picture picture) const;

  // Copies the part of `picture` that starts at `source` onto `area` of `target`, pixel for pixel.
  void Copy(Picture picture, HDC target, const RECT& area, POINT source) const;
  // Draws the whole of `picture` stretched onto `area` of `target`.
  void Stretch(Picture picture, HDC target, const RECT& area) const;

 private:
  SkinBitmaps() = default;
  HBITMAP BitmapOf(Picture picture) const;

  std::array<UniqueBitmap, kPictureCount> bitmaps_;
  std::array<SIZE, kPictureCount> sizes_{};
};

}  // namespace pindrel
