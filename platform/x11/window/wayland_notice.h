// The notice a Wayland session gets once at start-up, where a user started from the menu sees it:
// a small window of the program's own, in Chinese and at the desktop's scale like the main window,
// saying what the desktop's services do for the program and what does not work through XWayland
// (hotkeys, cursor position and clicks over Wayland windows), and what to do (log in to an X11
// session). Once the services have answered, the program tells it what to say. It closes on a
// click, a key or the window manager's close button, and goes when the program ends.
//
// It runs in a process of its own, with its own connection to the X server, so the main window's
// event loop, drawing and hotkeys never see it and go on as without it.
#pragma once

#include "platform/x11/wayland/desktop_kind.h"
#include "platform/x11/wayland/service_state.h"

namespace pindrel::x11 {

// Starts the notice's process and returns at once with the end through which the notice is given
// its paragraphs (SayInNotice), to be left open for as long as the program runs; -1 when no
// process can be started for it. Call it before the program starts any thread: the notice's
// process is forked from this one.
int StartWaylandNotice();

// Says on stderr and in the notice what works on this desktop (nothing at all when everything
// does: then the notice ends without showing and `noticeEnd` is closed). Call it once.
void TellWhatWorks(int noticeEnd, const WaylandAbilities& abilities, DesktopKind desktop);

}  // namespace pindrel::x11
