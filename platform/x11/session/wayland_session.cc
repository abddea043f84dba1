#include "platform/x11/session/wayland_session.h"

#include <string_view>

namespace pindrel::x11 {

bool IsWaylandSession(const char* waylandDisplay, const char* sessionType) {
  const bool waylandSocket = waylandDisplay != nullptr && *waylandDisplay != '\0';
  return waylandSocket || (sessionType != nullptr && std::string_view(sessionType) == "wayland");
}

}  // namespace pindrel::x11
