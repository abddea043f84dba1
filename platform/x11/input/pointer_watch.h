// Learns that the pointer has moved without asking the server each time: a RECORD context on a
// connection of its own intercepts every pointer motion the server processes, whether it comes
// from a mouse, from XTest or from XWarpPointer. The desktop then queries the pointer only after a
// motion, so a status tick with the mouse still costs no round trip. (XInput2 raw motion would
// miss warps, which the server makes without raw events; `xdotool mousemove` warps.)
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/record.h>

#include <memory>

#include "platform/x11/session/x_display.h"

namespace pindrel::x11 {

class PointerWatch {
 public:
  // Watching from now on; null when the server lacks RECORD or the connection cannot be opened.
  static std::unique_ptr<PointerWatch> Start(Display* display);
  PointerWatch(const PointerWatch&) = delete;
  PointerWatch& operator=(const PointerWatch&) = delete;
  // Disables the context through `display` first: the server takes no other request on the
  // watch's connection while its context is enabled, and closing the connection waits for one.
  ~PointerWatch();

  // Readable when motion reports have arrived.
  int Descriptor() const { return ConnectionNumber(connection_.get()); }
  // Takes the reports that have arrived, without waiting.
  void ReadReports();
  // A motion was reported since the last TakeMotion.
  bool HasMotion() const { return moved_; }
  // Whether a motion was reported since the last call. When one was, the reports waiting are read
  // away first, so that they do not count again after the query that follows.
  bool TakeMotion();

 private:
  PointerWatch(Display* display, DisplayConnection connection)
      : display_(display), connection_(std::move(connection)) {}
  static void OnIntercepted(XPointer self, XRecordInterceptData* data);

  Display* display_;
  DisplayConnection connection_;
  XRecordContext context_ = 0;
  bool moved_ = true;
};

}  // namespace pindrel::x11
