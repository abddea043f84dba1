#include "platform/x11/session/wayland_session.h"

#include <gtest/gtest.h>

#include <vector>

namespace pindrel::x11 {
namespace {

TEST(IsWaylandSession, EitherVariableSaysSo) {
  struct Case {
    const char* waylandDisplay;
    const char* sessionType;
    bool wayland;
  };
  const std::vector<Case> cases = {
      {nullptr, nullptr, false},    {"", nullptr, false},
      {nullptr, "x11", false},      {"", "x11", false},
      {nullptr, "tty", false},      {nullptr, "", false},
      {nullptr, "Wayland ", false}, {"wayland-0", nullptr, true},
      {"wayland-0", "x11", true},   {"/run/user/1000/w", "", true},
      {nullptr, "wayland", true},   {"", "wayland", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWaylandSession(c.waylandDisplay, c.sessionType), c.wayland)
        << (c.waylandDisplay ? c.waylandDisplay : "(unset)") << " / "
        << (c.sessionType ? c.sessionType : "(unset)");
  }
}

}  // namespace
}  // namespace pindrel::x11
