// The skin's pictures drawn for a scale other than 1, each at the size of its control's scaled
// place, so they are as sharp on a dense screen as the committed pictures are at 96 dots per inch.
// The pixels are laid out as DecodePicture lays them out (B, G, R, A, rows from the top).
#pragma once

#include "ui/scale.h"
#include "ui/skin.h"
#include "ui/skin/picture_decode.h"

namespace pindrel {

// `picture` drawn for `scale`; the program icon is not a control's picture and comes back at its
// own 32 × 32 size.
DecodedPicture DrawPictureAt(Picture picture, Scale scale);

}  // namespace pindrel
