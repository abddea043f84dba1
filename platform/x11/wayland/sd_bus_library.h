// libsystemd's D-Bus client (sd-bus), opened at run time. The program reaches the desktop's
// services through it only in a Wayland session, so an X11 session neither loads the library nor
// needs it installed: without it, Load gives nothing and those services are simply absent. The
// header is used for its types alone; every function is taken from the library by name into this
// table, so that nothing links against libsystemd.
#pragma once

#include <systemd/sd-bus.h>

#include <memory>

#include "platform/x11/session/run_time_library.h"

namespace pindrel::x11 {

struct SdBusLibrary {
  decltype(&sd_bus_open_user) openUser;
  decltype(&sd_bus_flush_close_unref) flushCloseUnref;
  decltype(&sd_bus_get_fd) getFd;
  decltype(&sd_bus_get_events) getEvents;
  decltype(&sd_bus_get_timeout) getTimeout;
  decltype(&sd_bus_process) process;
  decltype(&sd_bus_get_unique_name) getUniqueName;
  decltype(&sd_bus_call_async) callAsync;
  decltype(&sd_bus_match_signal_async) matchSignalAsync;
  decltype(&sd_bus_add_object) addObject;
  decltype(&sd_bus_slot_unref) slotUnref;
  decltype(&sd_bus_message_new_method_call) newMethodCall;
  decltype(&sd_bus_message_unref) messageUnref;
  decltype(&sd_bus_message_append) append;
  decltype(&sd_bus_message_append_basic) appendBasic;
  decltype(&sd_bus_message_open_container) openContainer;
  decltype(&sd_bus_message_close_container) closeContainer;
  decltype(&sd_bus_message_read_basic) readBasic;
  decltype(&sd_bus_message_enter_container) enterContainer;
  decltype(&sd_bus_message_exit_container) exitContainer;
  decltype(&sd_bus_message_peek_type) peekType;
  decltype(&sd_bus_message_skip) skip;
  decltype(&sd_bus_message_get_error) getError;
  decltype(&sd_bus_message_get_sender) getSender;
  decltype(&sd_bus_message_is_method_call) isMethodCall;
  decltype(&sd_bus_reply_method_return) replyMethodReturn;
  decltype(&sd_bus_reply_method_errorf) replyMethodErrorf;
  decltype(&sd_bus_request_name) requestName;
};

// libsystemd with the functions the program calls.
class SdBusLoaded final : public RunTimeLibrary<SdBusLibrary> {
 public:
  // None when libsystemd.so.0 is missing or lacks one of the functions.
  static std::unique_ptr<SdBusLoaded> Load();

 private:
  friend class RunTimeLibrary<SdBusLibrary>;
  using RunTimeLibrary::RunTimeLibrary;
};

}  // namespace pindrel::x11
