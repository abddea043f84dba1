// The start button's colours in each of its looks: the plate's, and those of its two captions.
#pragma once

#include <array>
#include <cstddef>

#include "ui/picture_button.h"
#include "ui/skin.h"

namespace pindrel::skin {

struct StartColours {
  Rgb fill;
  Rgb action;
  Rgb key;
};

inline constexpr std::array<StartColours, 3> kStartColours = {{
    {kWhite, {63, 127, 247}, {158, 158, 158}},
    {{117, 165, 255}, kWhite, kWhite},
    {{142, 142, 142}, kWhite, kWhite},
}};

constexpr const StartColours& StartColoursOf(ButtonLook look) {
  return kStartColours[static_cast<std::size_t>(look)];
}

}  // namespace pindrel::skin
