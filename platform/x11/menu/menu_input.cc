// The open menu's input: the pointer hovering, pressing and releasing over its levels, the keys
// that move through it, and the signs that its grabs were lost.
#include <X11/Xutil.h>

#include "platform/x11/menu/popup_menu.h"

namespace pindrel::x11 {

namespace {

// With one of these held a key is a chord of the program's, never a menu key.
constexpr unsigned kChordModifiers = ControlMask | Mod1Mask | Mod4Mask;

constexpr MenuOutcome kStaysOpen = {};

MenuOutcome ClosedWith(std::int32_t command) {
  return {MenuOutcome::Kind::Closed, command};
}

bool IsMenuButton(unsigned button) {
  return button == Button1 || button == Button2 || button == Button3;
}

}  // namespace

MenuOutcome PopupMenu::OnEvent(const XEvent& event) {
  if (IsGrabLost(event)) {
    return ClosedWith(0);
  }
  switch (event.type) {
    case Expose:
      for (const std::unique_ptr<Level>& level : levels_) {
        if (level->window.Get() == event.xexpose.window && event.xexpose.count == 0) {
          level->painter->Present();
        }
      }
      return kStaysOpen;
    case KeyPress:
      return OnKeyPress(event.xkey);
    case KeyRelease:
      return {MenuOutcome::Kind::KeyForProgram, 0};
    case ButtonPress:
      return OnButtonPress(event.xbutton);
    case ButtonRelease:
      return OnButtonRelease(event.xbutton);
    case MotionNotify:
      OnPointerAt({event.xmotion.x_root, event.xmotion.y_root});
      return kStaysOpen;
    default:
      return kStaysOpen;
  }
}

// The server ends a grab by itself only when its window can no longer be seen; a window of the
// menu unmapped or destroyed by anyone but the menu ends it too.
bool PopupMenu::IsGrabLost(const XEvent& event) const {
  const bool outermost = event.xany.window == levels_.front()->window.Get();
  switch (event.type) {
    case UnmapNotify:
    case DestroyNotify:
      return true;
    case FocusOut:
      return outermost && (event.xfocus.mode == NotifyGrab || event.xfocus.mode == NotifyUngrab);
    case EnterNotify:
    case LeaveNotify:
      return outermost && event.xcrossing.mode == NotifyUngrab && grabs_.HoldsPointer() &&
             event.xcrossing.serial >= grabs_.PointerTakenAt();
    default:
      return false;
  }
}

MenuOutcome PopupMenu::OnKeyPress(const XKeyEvent& event) {
  XKeyEvent copy = event;
  const std::optional<MenuKey> key = MenuKeyOf(XLookupKeysym(&copy, 0));
  if (!key || (event.state & kChordModifiers) != 0) {
    return {MenuOutcome::Kind::KeyForProgram, 0};
  }
  return OnMenuKey(*key);
}

// Keys act on the innermost level: the last submenu opened, by hovering or by the keys.
MenuOutcome PopupMenu::OnMenuKey(MenuKey key) {
  const std::size_t innermost = levels_.size() - 1;
  const std::optional<std::size_t> highlighted = Innermost().highlighted;
  const bool hasSubmenu = highlighted && !(*Innermost().items)[*highlighted].submenu.empty();
  switch (key) {
    case MenuKey::Up:
    case MenuKey::Down:
      Highlight(innermost,
                NextItem(*Innermost().items, highlighted,
                         key == MenuKey::Down ? Direction::Forward : Direction::Backward));
      return kStaysOpen;
    case MenuKey::Right:
      if (hasSubmenu) {
        OpenSubmenu(innermost, *highlighted);
        Highlight(innermost + 1, NextItem(*Innermost().items, std::nullopt, Direction::Forward));
      }
      return kStaysOpen;
    case MenuKey::Choose:
      return highlighted ? Choose(innermost, *highlighted) : kStaysOpen;
    case MenuKey::Left:
      if (innermost > 0) {
        CloseLevelsAfter(innermost - 1);
      }
      return kStaysOpen;
    case MenuKey::Close:
      if (innermost == 0) {
        return ClosedWith(0);
      }
      CloseLevelsAfter(innermost - 1);
      return kStaysOpen;
  }
  return kStaysOpen;
}

// Choosing an item with a submenu opens the submenu with its first item highlighted.
MenuOutcome PopupMenu::Choose(std::size_t level, std::size_t item) {
  const MenuItem& chosen = (*levels_[level]->items)[item];
  if (chosen.IsSeparator()) {
    return kStaysOpen;
  }
  if (chosen.submenu.empty()) {
    return ClosedWith(chosen.command);
  }
  if (levels_.size() == level + 1) {
    OpenSubmenu(level, item);
  }
  Highlight(level + 1, NextItem(*levels_[level + 1]->items, std::nullopt, Direction::Forward));
  return kStaysOpen;
}

// A press outside every level closes the menu and goes no further; a press inside readies the
// release to choose, so the release of the click that opened the menu chooses nothing.
MenuOutcome PopupMenu::OnButtonPress(const XButtonEvent& event) {
  if (!IsMenuButton(event.button)) {
    return kStaysOpen;
  }
  pressedInside_ = SpotAt({event.x_root, event.y_root}).has_value();
  return pressedInside_ ? kStaysOpen : ClosedWith(0);
}

MenuOutcome PopupMenu::OnButtonRelease(const XButtonEvent& event) {
  if (!IsMenuButton(event.button) || !pressedInside_) {
    return kStaysOpen;
  }
  pressedInside_ = false;
  const std::optional<Spot> spot = SpotAt({event.x_root, event.y_root});
  if (!spot || !spot->item) {
    return kStaysOpen;
  }
  const MenuItem& item = (*levels_[spot->level]->items)[*spot->item];
  return item.submenu.empty() ? Choose(spot->level, *spot->item) : kStaysOpen;
}

// Hovering an item highlights it and opens its submenu, closing any deeper one; over a frame or a
// separator, or outside the menu, everything stays as it is, so the pointer can cross to a
// submenu.
void PopupMenu::OnPointerAt(Point root) {
  const std::optional<Spot> spot = SpotAt(root);
  if (!spot || !spot->item || (*levels_[spot->level]->items)[*spot->item].IsSeparator()) {
    return;
  }
  const std::size_t level = spot->level;
  const std::size_t item = *spot->item;
  const bool submenuShown = levels_[level]->highlighted == item && levels_.size() > level + 1;
  if (submenuShown) {
    CloseLevelsAfter(level + 1);
    Highlight(level + 1, std::nullopt);
    return;
  }
  CloseLevelsAfter(level);
  Highlight(level, item);
  if (!(*levels_[level]->items)[item].submenu.empty()) {
    OpenSubmenu(level, item);
  }
}

}  // namespace pindrel::x11
