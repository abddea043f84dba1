#include "platform/x11/wayland/desktop_kind.h"

#include <gtest/gtest.h>

#include <vector>

namespace pindrel::x11 {
namespace {

TEST(WaylandDesktopKind, FromCurrentDesktopList) {
  struct Case {
    const char* currentDesktop;
    DesktopKind kind;
  };
  const std::vector<Case> cases = {
      {nullptr, DesktopKind::Other},
      {"", DesktopKind::Other},
      {"KDE", DesktopKind::Kde},
      {"GNOME", DesktopKind::Gnome},
      {"ubuntu:GNOME", DesktopKind::Gnome},
      {"GNOME-Classic:GNOME", DesktopKind::Gnome},
      {"GNOME-Flashback", DesktopKind::Other},
      {"KDE:", DesktopKind::Kde},
      {":KDE", DesktopKind::Kde},
      {"kde", DesktopKind::Other},
      {"KDEX", DesktopKind::Other},
      {"sway", DesktopKind::Other},
      {"X-Cinnamon", DesktopKind::Other},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopKindOf(c.currentDesktop), c.kind)
        << (c.currentDesktop ? c.currentDesktop : "(unset)");
  }
}

}  // namespace
}  // namespace pindrel::x11
