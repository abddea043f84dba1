#include "platform/x11/session/desktop_scale.h"

#include <X11/Xlib.h>

#include "platform/x11/session/resource_scale.h"

namespace pindrel::x11 {

Scale DesktopScale(Display* display) {
  const char* resources = XResourceManagerString(display);
  return ScaleFromResources(resources != nullptr ? resources : "");
}

}  // namespace pindrel::x11
