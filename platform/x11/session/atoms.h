// The X atoms the program uses, interned together in one round trip.
#pragma once

#include <X11/Xlib.h>

namespace pindrel::x11 {

struct Atoms {
  Atom utf8String;
  Atom netWmName;
  Atom pindrelControl;
  Atom motifWmHints;
  Atom netWmIcon;
  Atom netWmPid;
  Atom netWmWindowType;
  Atom netWmWindowTypeNormal;
  Atom netWmWindowTypePopupMenu;
  Atom netWmState;
  Atom netWmStateMaximisedHorizontally;
  Atom netWmStateMaximisedVertically;
  Atom netWmStateAbove;
  Atom netWmMoveResize;
  Atom netActiveWindow;
  Atom netWmUserTime;
  Atom netWmPing;
  Atom netSupported;
  Atom wmProtocols;
  Atom wmDeleteWindow;
  Atom clipboard;
  Atom targets;
  Atom incr;
  Atom pasteProperty;
};

Atoms InternAtoms(Display* display);

}  // namespace pindrel::x11
