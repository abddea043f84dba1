// Which desktop the Wayland session runs, from XDG_CURRENT_DESKTOP: it decides which of the
// desktop's own services the program can ask for the cursor position.
#pragma once

#include <cstdint>

namespace pindrel::x11 {

enum class DesktopKind : std::uint8_t { Kde, Gnome, Other };

// The variable is a colon-separated list ("ubuntu:GNOME"); KDE or GNOME anywhere in it names
// that desktop. Null (not set) is Other.
DesktopKind DesktopKindOf(const char* currentDesktop);

}  // namespace pindrel::x11
