#include "platform/x11/wayland/pipewire_library.h"

namespace pindrel::x11 {

namespace {

bool ResolveAll(void* handle, PipeWireLibrary& f) {
  return Resolve(handle, "pw_init", f.init) && Resolve(handle, "pw_loop_new", f.loopNew) &&
         Resolve(handle, "pw_loop_destroy", f.loopDestroy) &&
         Resolve(handle, "pw_context_new", f.contextNew) &&
         Resolve(handle, "pw_context_destroy", f.contextDestroy) &&
         Resolve(handle, "pw_context_connect_fd", f.contextConnectFd) &&
         Resolve(handle, "pw_core_disconnect", f.coreDisconnect) &&
         Resolve(handle, "pw_properties_new", f.propertiesNew) &&
         Resolve(handle, "pw_stream_new", f.streamNew) &&
         Resolve(handle, "pw_stream_destroy", f.streamDestroy) &&
         Resolve(handle, "pw_stream_add_listener", f.streamAddListener) &&
         Resolve(handle, "pw_stream_connect", f.streamConnect) &&
         Resolve(handle, "pw_stream_update_params", f.streamUpdateParams) &&
         Resolve(handle, "pw_stream_dequeue_buffer", f.streamDequeueBuffer) &&
         Resolve(handle, "pw_stream_queue_buffer", f.streamQueueBuffer);
}

}  // namespace

std::unique_ptr<PipeWireLoaded> PipeWireLoaded::Load() {
  return Open<PipeWireLoaded>("libpipewire-0.3.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE,
                              ResolveAll);
}

}  // namespace pindrel::x11
