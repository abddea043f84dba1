// A popup menu of the program's own on the X server: each level (the menu and every open submenu)
// is an override-redirect window of the popup-menu type, transient for the main window, drawn by
// a MenuPainter. While it is open the menu holds the pointer and the keyboard (MenuGrabs), so the
// desktop hands it every event of its windows; what an event comes to is the outcome: the menu
// stays open, it closed (with the chosen command or 0), or the key is none of the menu's and goes
// to the program's own keys.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/platform_ops.h"
#include "platform/x11/menu/menu_grabs.h"
#include "platform/x11/menu/menu_keys.h"
#include "platform/x11/menu/menu_layout.h"
#include "platform/x11/menu/menu_painter.h"
#include "platform/x11/session/atoms.h"
#include "platform/x11/session/x_resources.h"
#include "ui/geometry.h"

namespace pindrel::x11 {

struct MenuOutcome {
  enum class Kind : std::uint8_t { StaysOpen, Closed, KeyForProgram };
  Kind kind = Kind::StaysOpen;
  std::int32_t command = 0;  // when closed: the chosen item's command, 0 for none
};

class PopupMenu {
 public:
  // Shows `menu` with its top-left corner at `at` (root coordinates), held to `monitor`, and takes
  // the pointer and the keyboard; none when the menu has no items or the grabs stay refused.
  static std::unique_ptr<PopupMenu> Open(const MenuLook& look, const Atoms& atoms, Window owner,
                                         Menu menu, Point at, Rect monitor);
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;
  ~PopupMenu();

  // Whether `event` is one of the menu's windows'.
  bool Owns(const XEvent& event) const;
  MenuOutcome OnEvent(const XEvent& event);

  // The program's own clicks have to reach the windows under them: the pointer is let go for
  // them and taken again afterwards (false when it stays refused).
  void LetPointerGo() { grabs_.LetPointerGo(); }
  bool TakePointer() { return grabs_.TakePointer(); }
  bool HoldsPointer() const { return grabs_.HoldsPointer(); }

 private:
  struct Level {
    const std::vector<MenuItem>* items;
    MenuLayout layout;
    Rect place;  // root coordinates
    OwnedWindow window;
    std::unique_ptr<MenuPainter> painter;
    std::optional<std::size_t> highlighted;
  };

  PopupMenu(const MenuLook& look, const Atoms& atoms, Window owner, Menu menu, Rect monitor);

  void AddLevel(const std::vector<MenuItem>& items, Point at, std::optional<Rect> parentRow);
  void OpenSubmenu(std::size_t level, std::size_t item);
  void CloseLevelsAfter(std::size_t level);
  void Highlight(std::size_t level, std::optional<std::size_t> item);
  Level& Innermost() { return *levels_.back(); }

  // Input (menu_input.cc).
  MenuOutcome OnKeyPress(const XKeyEvent& event);
  MenuOutcome OnMenuKey(MenuKey key);
  MenuOutcome OnButtonPress(const XButtonEvent& event);
  MenuOutcome OnButtonRelease(const XButtonEvent& event);
  void OnPointerAt(Point root);
  MenuOutcome Choose(std::size_t level, std::size_t item);
  bool IsGrabLost(const XEvent& event) const;
  // The level and item under a root point; the item is none over a level's frame.
  struct Spot {
    std::size_t level;
    std::optional<std::size_t> item;
  };
  std::optional<Spot> SpotAt(Point root) const;

  MenuLook look_;
  const Atoms& atoms_;
  Window owner_;
  Menu menu_;
  Rect monitor_;
  std::vector<std::unique_ptr<Level>> levels_;
  MenuGrabs grabs_;
  bool pressedInside_ = false;
};

}  // namespace pindrel::x11
