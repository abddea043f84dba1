#include "platform/x11/wayland/desktop_kind.h"

#include <string_view>

namespace pindrel::x11 {

DesktopKind DesktopKindOf(const char* currentDesktop) {
  if (currentDesktop == nullptr) {
    return DesktopKind::Other;
  }
  std::string_view rest = currentDesktop;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view name = rest.substr(0, colon);
    if (name == "KDE") {
      return DesktopKind::Kde;
    }
    if (name == "GNOME") {
      return DesktopKind::Gnome;
    }
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return DesktopKind::Other;
}

}  // namespace pindrel::x11
