// The skin's PNG files, built into the program as byte arrays (a source file generated from
// ui/skin by pindrel_embed_pictures in embed_pictures.cmake).
#pragma once

#include <span>

#include "ui/skin.h"

namespace pindrel {

// The PNG file of `picture`, exactly as committed in ui/skin.
std::span<const unsigned char> EmbeddedPicture(Picture picture);

}  // namespace pindrel
