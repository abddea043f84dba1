#include "platform/x11/menu/popup_menu.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "platform/x11/window/window_properties.h"

namespace pindrel::x11 {

namespace {

constexpr std::string_view kMenuClassName = "pindrel-menu";
constexpr std::string_view kClassGroup = "Pindrel";

constexpr unsigned long kLevelEvents =
    ExposureMask | StructureNotifyMask | FocusChangeMask | ButtonPressMask | ButtonReleaseMask |
    PointerMotionMask | EnterWindowMask | LeaveWindowMask | KeyPressMask | KeyReleaseMask;

}  // namespace

std::unique_ptr<PopupMenu> PopupMenu::Open(const MenuLook& look, const Atoms& atoms, Window owner,
                                           Menu menu, Point at, Rect monitor) {
  if (menu.items.empty()) {
    return nullptr;
  }
  std::unique_ptr<PopupMenu> popup(new PopupMenu(look, atoms, owner, std::move(menu), monitor));
  popup->AddLevel(popup->menu_.items, at, std::nullopt);
  if (!popup->grabs_.Take(popup->levels_.front()->window.Get())) {
    return nullptr;
  }
  return popup;
}

PopupMenu::PopupMenu(const MenuLook& look, const Atoms& atoms, Window owner, Menu menu,
                     Rect monitor)
    : look_(look),
      atoms_(atoms),
      owner_(owner),
      menu_(std::move(menu)),
      monitor_(monitor),
      grabs_(look.display) {}

// The grabs go first (a member declared after the levels), then the windows.
PopupMenu::~PopupMenu() = default;

void PopupMenu::AddLevel(const std::vector<MenuItem>& items, Point at,
                         std::optional<Rect> parentRow) {
  auto level = std::make_unique<Level>();
  level->items = &items;
  const auto measure = [&](std::string_view text) { return look_.fonts->Width(kMenuFont, text); };
  level->layout =
      LayOutMenu(items, measure, look_.fonts->Ascent(kMenuFont) + look_.fonts->Descent(kMenuFont),
                 look_.scale, monitor_.width);
  level->place = parentRow
                     ? PlaceSubmenu(levels_.back()->place, *parentRow, level->layout, monitor_)
                     : PlaceMenu(at, level->layout.width, level->layout.height, monitor_);

  XSetWindowAttributes attributes = {};
  attributes.override_redirect = True;
  attributes.save_under = True;
  attributes.background_pixmap = None;
  attributes.event_mask = static_cast<long>(kLevelEvents);
  const Window window = XCreateWindow(
      look_.display, DefaultRootWindow(look_.display), level->place.x, level->place.y,
      static_cast<unsigned>(level->place.width), static_cast<unsigned>(level->place.height), 0,
      look_.depth, InputOutput, look_.visual,
      CWOverrideRedirect | CWSaveUnder | CWBackPixmap | CWEventMask, &attributes);
  level->window = OwnedWindow(look_.display, window);
  XClassHint classHint = {const_cast<char*>(kMenuClassName.data()),
                          const_cast<char*>(kClassGroup.data())};
  XSetClassHint(look_.display, window, &classHint);
  XSetTransientForHint(look_.display, window, owner_);
  SetLongs(look_.display, window, atoms_.netWmWindowType, XA_ATOM,
           {static_cast<long>(atoms_.netWmWindowTypePopupMenu)});
  level->painter = std::make_unique<MenuPainter>(look_, window, level->layout);
  level->painter->Draw(items, std::nullopt);
  XMapRaised(look_.display, window);
  levels_.push_back(std::move(level));
}

void PopupMenu::OpenSubmenu(std::size_t level, std::size_t item) {
  CloseLevelsAfter(level);
  const Level& parent = *levels_[level];
  Rect row = parent.layout.rows[item];
  row.x += parent.place.x;
  row.y += parent.place.y;
  AddLevel((*parent.items)[item].submenu, {}, row);
}

void PopupMenu::CloseLevelsAfter(std::size_t level) {
  while (levels_.size() > level + 1) {
    levels_.pop_back();
  }
}

void PopupMenu::Highlight(std::size_t level, std::optional<std::size_t> item) {
  Level& shown = *levels_[level];
  if (shown.highlighted != item) {
    shown.highlighted = item;
    shown.painter->Draw(*shown.items, item);
  }
}

bool PopupMenu::Owns(const XEvent& event) const {
  return std::any_of(levels_.begin(), levels_.end(), [&](const std::unique_ptr<Level>& level) {
    return level->window.Get() == event.xany.window;
  });
}

std::optional<PopupMenu::Spot> PopupMenu::SpotAt(Point root) const {
  for (std::size_t level = levels_.size(); level-- > 0;) {
    const Rect place = levels_[level]->place;
    if (place.Contains(root)) {
      return Spot{level, ItemAt(levels_[level]->layout, {root.x - place.x, root.y - place.y})};
    }
  }
  return std::nullopt;
}

}  // namespace pindrel::x11
