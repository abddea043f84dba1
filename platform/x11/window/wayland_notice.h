// The notice a Wayland session gets once at start-up, where a user started from the menu sees it:
// a small window of the program's own, in Chinese and at the desktop's scale like the main window,
// saying what does not work through XWayland (hotkeys, cursor position and clicks over Wayland
// windows) and what to do (log in to an X11 session). It closes on a click, a key or the window
// manager's close button, and goes when the program ends.
//
// It runs in a process of its own, with its own connection to the X server, so the main window's
// event loop, drawing and hotkeys never see it and go on as without it.
#pragma once

namespace pindrel::x11 {

// Starts the notice and returns at once; shows nothing when no process can be started for it.
// Call it before the program starts any thread: the notice's process is forked from this one.
void StartWaylandNotice();

}  // namespace pindrel::x11
