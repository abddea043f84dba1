#include "platform/x11/window/message_model.h"

namespace pindrel::x11 {

namespace {

std::size_t SlotOf(WindowHandle window) {
  return window.value - 1;
}

}  // namespace

[[gnu::hot]] void MessageModel::Post(WindowHandle window, const Message& message) {
  if (IsWindowHandle(window)) {
    queue_.push_back({window, message});
  }
}

MessageResult MessageModel::Send(WindowHandle window, const Message& message) {
  if (!IsWindowHandle(window)) {
    return 0;
  }
  return CallPrevious(installed_[SlotOf(window)], window, message);
}

ProcedureRef MessageModel::Install(WindowHandle window, WindowProcedure& procedure) {
  if (!IsWindowHandle(window)) {
    return {};
  }
  ProcedureRef& current = installed_[SlotOf(window)];
  const ProcedureRef previous = current;
  current = {reinterpret_cast<std::uintptr_t>(&procedure)};
  return previous;
}

void MessageModel::Restore(WindowHandle window, ProcedureRef previous) {
  if (IsWindowHandle(window)) {
    installed_[SlotOf(window)] = previous;
  }
}

[[gnu::hot]] MessageResult MessageModel::CallPrevious(ProcedureRef previous, WindowHandle window,
                                                      const Message& message) {
  if (previous == ProcedureRef{}) {
    return own_(window, message);
  }
  return reinterpret_cast<WindowProcedure*>(previous.value)->OnMessage(window, message);
}

[[gnu::hot]] bool MessageModel::DispatchOne() {
  if (queue_.empty()) {
    return false;
  }
  const Posted posted = queue_.front();
  queue_.pop_front();
  Send(posted.window, posted.message);
  return true;
}

}  // namespace pindrel::x11
