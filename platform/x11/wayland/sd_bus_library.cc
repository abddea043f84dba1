#include "platform/x11/wayland/sd_bus_library.h"

namespace pindrel::x11 {

namespace {

bool ResolveAll(void* handle, SdBusLibrary& f) {
  return Resolve(handle, "sd_bus_open_user", f.openUser) &&
         Resolve(handle, "sd_bus_flush_close_unref", f.flushCloseUnref) &&
         Resolve(handle, "sd_bus_get_fd", f.getFd) &&
         Resolve(handle, "sd_bus_get_events", f.getEvents) &&
         Resolve(handle, "sd_bus_get_timeout", f.getTimeout) &&
         Resolve(handle, "sd_bus_process", f.process) &&
         Resolve(handle, "sd_bus_get_unique_name", f.getUniqueName) &&
         Resolve(handle, "sd_bus_call_async", f.callAsync) &&
         Resolve(handle, "sd_bus_match_signal_async", f.matchSignalAsync) &&
         Resolve(handle, "sd_bus_add_object", f.addObject) &&
         Resolve(handle, "sd_bus_slot_unref", f.slotUnref) &&
         Resolve(handle, "sd_bus_message_new_method_call", f.newMethodCall) &&
         Resolve(handle, "sd_bus_message_unref", f.messageUnref) &&
         Resolve(handle, "sd_bus_message_append", f.append) &&
         Resolve(handle, "sd_bus_message_append_basic", f.appendBasic) &&
         Resolve(handle, "sd_bus_message_open_container", f.openContainer) &&
         Resolve(handle, "sd_bus_message_close_container", f.closeContainer) &&
         Resolve(handle, "sd_bus_message_read_basic", f.readBasic) &&
         Resolve(handle, "sd_bus_message_enter_container", f.enterContainer) &&
         Resolve(handle, "sd_bus_message_exit_container", f.exitContainer) &&
         Resolve(handle, "sd_bus_message_peek_type", f.peekType) &&
         Resolve(handle, "sd_bus_message_skip", f.skip) &&
         Resolve(handle, "sd_bus_message_get_error", f.getError) &&
         Resolve(handle, "sd_bus_message_get_sender", f.getSender) &&
         Resolve(handle, "sd_bus_message_is_method_call", f.isMethodCall) &&
         Resolve(handle, "sd_bus_reply_method_return", f.replyMethodReturn) &&
         Resolve(handle, "sd_bus_reply_method_errorf", f.replyMethodErrorf) &&
         Resolve(handle, "sd_bus_request_name", f.requestName);
}

}  // namespace

std::unique_ptr<SdBusLoaded> SdBusLoaded::Load() {
  return Open<SdBusLoaded>("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL, ResolveAll);
}

}  // namespace pindrel::x11
