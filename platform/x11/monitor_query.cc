#include "platform/x11/monitor_query.h"

#include <X11/extensions/Xrandr.h>

#include <vector>

#include "platform/x11/screen_coordinates.h"

namespace pindrel::x11 {

Rect QueryPrimaryMonitor(Display* display, Window root) {
  const int screen = DefaultScreen(display);
  const Rect whole = {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
  int eventBase = 0;
  int errorBase = 0;
  if (!XRRQueryExtension(display, &eventBase, &errorBase)) {
    return whole;
  }
  int count = 0;
  XRRMonitorInfo* found = XRRGetMonitors(display, root, True, &count);
  std::vector<Monitor> monitors;
  for (int i = 0; i < count; ++i) {
    monitors.push_back(
        {{found[i].x, found[i].y, found[i].width, found[i].height}, found[i].primary != 0});
  }
  if (found != nullptr) {
    XRRFreeMonitors(found);
  }
  return PrimaryMonitorOf(monitors, whole);
}

}  // namespace pindrel::x11
