// The window's scale from the desktop's X resources: the text of the root window's
// RESOURCE_MANAGER property, as xrdb writes it (one "name:<blanks>value" line per resource), where
// GNOME, KDE Plasma, Xfce and Cinnamon publish their screen scale as Xft.dpi.
//
// The resource that decides is the most specific of the names that Xft's own look-up of "Xft.dpi"
// would match, from most to least specific: "Xft.dpi", "Xft*dpi", "*Xft.dpi", "*Xft*dpi",
// "*dpi"; among lines of one name the last counts. Other names ("Xft.dpiX", "Xterm*dpi", a
// commented "!Xft.dpi") do not count. Its value must be a plain decimal number, blanks around it
// allowed ("144", "120.5"); anything else, or no such resource at all, means scale 1, as does a
// number that Scale refuses (0, negative, absurdly large).
#pragma once

#include <string_view>

#include "ui/scale.h"

namespace pindrel::x11 {

Scale ScaleFromResources(std::string_view resources);

}  // namespace pindrel::x11
