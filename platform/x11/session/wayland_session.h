// Whether the program was started in a Wayland session, from the two variables such a session
// sets. There the program runs through XWayland: its hotkeys fire only while an X11 window has the
// keyboard focus, the cursor position stands still over Wayland windows and its clicks reach only
// X11 windows, which the user is told.
#pragma once

namespace pindrel::x11 {

// True when `waylandDisplay` (WAYLAND_DISPLAY) is set and not empty, or `sessionType`
// (XDG_SESSION_TYPE) is "wayland"; either may be null, for a variable that is not set.
bool IsWaylandSession(const char* waylandDisplay, const char* sessionType);

}  // namespace pindrel::x11
