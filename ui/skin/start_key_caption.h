// The start button's pictures naming the key the user chose to start clicking with: the key
// caption "(F9)" under 启动 gives way to "(NAME)", drawn from the characters' stored outlines in
// the same colour and at the same size as "(F9)", on the same rows but with the plate's width to
// spread over, and smaller only when a long name would not fit it. Everything else in the picture
// stays as the skin has it at that scale.
#pragma once

#include <string_view>

#include "ui/geometry.h"
#include "ui/scale.h"
#include "ui/skin.h"
#include "ui/skin/picture_decode.h"

namespace pindrel {

// The key the skin's start pictures name.
inline constexpr std::string_view kPicturedStartKey = "F9";

// Where a chosen key's name goes on the start button, at 96 dots per inch: the key caption's
// rows, across the plate, clear of its rounded corners.
inline constexpr Rect kChosenKeyBox = {6, 34, 84, 11};

// `today`, the start button's picture `picture` in one of its looks as the skin has it at `scale`
// (decoded at 1, drawn at any other), naming the key `keyName` ("Ctrl+F9") in place of F9; with
// no key caption at all for an empty name. `today` comes back as it is for kPicturedStartKey, for
// another control's picture, and for pixels that do not fill its size.
DecodedPicture WithStartKeyCaption(DecodedPicture today, Picture picture, Scale scale,
                                   std::string_view keyName);

}  // namespace pindrel
