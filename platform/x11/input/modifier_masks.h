// The modifiers that the keyboard's NumLock and Super keys set, read from the server: NumLock's
// has to be grabbed along with every hotkey, Super's stands for the Win modifier of a key chord.
#pragma once

#include <X11/Xlib.h>

namespace pindrel::x11 {

struct ModifierMasks {
  unsigned numLock = 0;  // 0 when no modifier holds a NumLock key
  unsigned super = 0;    // Mod4 when no modifier holds a Super key, as the usual keymaps have it
};

ModifierMasks ReadModifierMasks(Display* display);

}  // namespace pindrel::x11
