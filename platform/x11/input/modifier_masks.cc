#include "platform/x11/input/modifier_masks.h"

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "platform/x11/input/key_mapping.h"

namespace pindrel::x11 {

namespace {

std::uint8_t KeycodeOf(Display* display, KeySym keysym) {
  return static_cast<std::uint8_t>(XKeysymToKeycode(display, keysym));
}

}  // namespace

// The keycodes come from the keyboard map Xlib keeps, which it loads once and brings up to date
// at each MappingNotify.
ModifierMasks ReadModifierMasks(Display* display) {
  XModifierKeymap* map = XGetModifierMapping(display);
  const std::span<const std::uint8_t> entries(
      map->modifiermap, static_cast<std::size_t>(8 * std::max(map->max_keypermod, 0)));
  const std::array numLock = {KeycodeOf(display, XK_Num_Lock)};
  const std::array super = {KeycodeOf(display, XK_Super_L), KeycodeOf(display, XK_Super_R)};
  ModifierMasks masks;
  masks.numLock = ModifierSetBy(entries, map->max_keypermod, numLock);
  masks.super = ModifierSetBy(entries, map->max_keypermod, super);
  XFreeModifiermap(map);
  if (masks.super == 0) {
    masks.super = Mod4Mask;
  }
  return masks;
}

}  // namespace pindrel::x11
