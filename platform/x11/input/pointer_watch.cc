#include "platform/x11/input/pointer_watch.h"

namespace pindrel::x11 {

namespace {

struct RangeFree {
  void operator()(XRecordRange* range) const { XFree(range); }
};

}  // namespace

std::unique_ptr<PointerWatch> PointerWatch::Start(Display* display) {
  int major = 0;
  int minor = 0;
  if (!XRecordQueryVersion(display, &major, &minor)) {
    return nullptr;
  }
  DisplayConnection connection(XOpenDisplay(DisplayString(display)));
  const std::unique_ptr<XRecordRange, RangeFree> motion(XRecordAllocRange());
  if (!connection || !motion) {
    return nullptr;
  }
  motion->device_events.first = MotionNotify;
  motion->device_events.last = MotionNotify;
  XRecordClientSpec everyClient = XRecordAllClients;
  XRecordRange* ranges[] = {motion.get()};
  // Made on the watch's own connection, so the server has the context before the enable that
  // follows it there, with no round trip in between.
  const XRecordContext context =
      XRecordCreateContext(connection.get(), 0, &everyClient, 1, ranges, 1);
  if (context == 0) {
    return nullptr;
  }
  std::unique_ptr<PointerWatch> watch(new PointerWatch(display, std::move(connection)));
  if (!XRecordEnableContextAsync(watch->connection_.get(), context, OnIntercepted,
                                 reinterpret_cast<XPointer>(watch.get()))) {
    return nullptr;
  }
  watch->context_ = context;
  XFlush(watch->connection_.get());
  return watch;
}

PointerWatch::~PointerWatch() {
  if (context_ != 0) {
    XRecordDisableContext(display_, context_);
    XFlush(display_);
  }
}

void PointerWatch::ReadReports() {
  XRecordProcessReplies(connection_.get());
}

[[gnu::hot]] bool PointerWatch::TakeMotion() {
  if (!moved_) {
    return false;
  }
  ReadReports();
  moved_ = false;
  return true;
}

void PointerWatch::OnIntercepted(XPointer self, XRecordInterceptData* data) {
  if (data->category == XRecordFromServer) {
    reinterpret_cast<PointerWatch*>(self)->moved_ = true;
  }
  XRecordFreeData(data);
}

}  // namespace pindrel::x11
