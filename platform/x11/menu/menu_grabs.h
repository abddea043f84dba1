// The pointer and keyboard grabs of an open popup menu: while they are held every click and key
// comes to the menu, wherever it is made. Taking one may fail for a moment right after a click
// (another client's button press still holds the pointer), so each is tried a few times. Both are
// released when the grabs go, on every way out of the menu. The pointer can be let go for a while
// and taken again: the program's own clicks must reach the windows under them, not the menu.
#pragma once

#include <X11/Xlib.h>

namespace pindrel::x11 {

class MenuGrabs {
 public:
  explicit MenuGrabs(Display* display) : display_(display) {}
  MenuGrabs(const MenuGrabs&) = delete;
  MenuGrabs& operator=(const MenuGrabs&) = delete;
  ~MenuGrabs();

  // Takes the keyboard and the pointer for `window`, which gets their events; false when either
  // stays refused.
  bool Take(Window window);
  // Lets the pointer go, keeping the keyboard.
  void LetPointerGo();
  // Takes the pointer again; false when it stays refused.
  bool TakePointer();
  bool HoldsPointer() const { return pointer_; }
  // The serial of the request that took the pointer last: crossing events the server sent before
  // it tell of an earlier grab.
  unsigned long PointerTakenAt() const { return pointerSerial_; }

 private:
  Display* display_;
  Window window_ = None;
  bool pointer_ = false;
  bool keyboard_ = false;
  unsigned long pointerSerial_ = 0;
};

}  // namespace pindrel::x11
