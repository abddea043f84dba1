// libpipewire-0.3, opened at run time. The program reads the cursor from a screen-cast stream only
// on a GNOME Wayland desktop, so elsewhere it neither loads the library nor needs it installed.
// The headers give the types and the inline SPA code (building and reading pods, finding buffer
// metadata, driving a loop through its own function table); every pw_* function is taken from
// the library by name into this table, so that nothing links against libpipewire.
#pragma once

#include <pipewire/pipewire.h>

#include <memory>

#include "platform/x11/session/run_time_library.h"

namespace pindrel::x11 {

struct PipeWireLibrary {
  decltype(&pw_init) init;
  decltype(&pw_loop_new) loopNew;
  decltype(&pw_loop_destroy) loopDestroy;
  decltype(&pw_context_new) contextNew;
  decltype(&pw_context_destroy) contextDestroy;
  decltype(&pw_context_connect_fd) contextConnectFd;
  decltype(&pw_core_disconnect) coreDisconnect;
  decltype(&pw_properties_new) propertiesNew;
  decltype(&pw_stream_new) streamNew;
  decltype(&pw_stream_destroy) streamDestroy;
  decltype(&pw_stream_add_listener) streamAddListener;
  decltype(&pw_stream_connect) streamConnect;
  decltype(&pw_stream_update_params) streamUpdateParams;
  decltype(&pw_stream_dequeue_buffer) streamDequeueBuffer;
  decltype(&pw_stream_queue_buffer) streamQueueBuffer;
};

// libpipewire with the functions the program calls. It stays in memory once loaded: pw_init sets
// up state for the whole process that nothing here tears down, and another connection later
// finds it ready.
class PipeWireLoaded final : public RunTimeLibrary<PipeWireLibrary> {
 public:
  // None when libpipewire-0.3.so.0 is missing or lacks one of the functions.
  static std::unique_ptr<PipeWireLoaded> Load();

 private:
  friend class RunTimeLibrary<PipeWireLibrary>;
  using RunTimeLibrary::RunTimeLibrary;
};

}  // namespace pindrel::x11
