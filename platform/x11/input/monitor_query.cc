#include "platform/x11/input/monitor_query.h"

#include <X11/extensions/Xrandr.h>

namespace pindrel::x11 {

ScreenLayout QueryScreenLayout(Display* display, Window root) {
  const int screen = DefaultScreen(display);
  ScreenLayout layout;
  layout.root = {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
  int eventBase = 0;
  int errorBase = 0;
  if (XRRQueryExtension(display, &eventBase, &errorBase)) {
    int count = 0;
    XRRMonitorInfo* found = XRRGetMonitors(display, root, True, &count);
    for (int i = 0; i < count; ++i) {
      layout.monitors.push_back(
          {{found[i].x, found[i].y, found[i].width, found[i].height}, found[i].primary != 0});
    }
    if (found != nullptr) {
      XRRFreeMonitors(found);
    }
  }
  layout.primary = PrimaryMonitorOf(layout.monitors, layout.root);
  return layout;
}

MonitorChanges::MonitorChanges(Display* display, Window root) : root_(root) {
  XSelectInput(display, root, StructureNotifyMask);
  int errorBase = 0;
  if (XRRQueryExtension(display, &randrEventBase_, &errorBase)) {
    XRRSelectInput(display, root,
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
  } else {
    randrEventBase_ = -1;
  }
}

bool MonitorChanges::IsChange(XEvent& event) const {
  if (event.type == ConfigureNotify && event.xconfigure.window == root_) {
    XRRUpdateConfiguration(&event);
    return true;
  }
  if (randrEventBase_ < 0) {
    return false;
  }
  if (event.type == randrEventBase_ + RRScreenChangeNotify) {
    XRRUpdateConfiguration(&event);
    return true;
  }
  if (event.type == randrEventBase_ + RRNotify) {
    const int subtype = reinterpret_cast<const XRRNotifyEvent&>(event).subtype;
    return subtype == RRNotify_CrtcChange || subtype == RRNotify_OutputChange;
  }
  return false;
}

}  // namespace pindrel::x11
