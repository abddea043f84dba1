// The window messages of the X11 program: a handle per window (the main window and each control),
// a procedure chain per handle, one queue of posted messages, synchronous sends and the quit
// request. It knows no X: the desktop gives it each window's own procedure, the one that ends
// every chain.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "platform/platform_ops.h"
#include "ui/control.h"

namespace pindrel::x11 {

// Every window's handle: the control's position in the table plus one; the main window's last.
constexpr WindowHandle HandleOfControl(Control control) {
  return {static_cast<std::uintptr_t>(control) + 1};
}

constexpr Control ControlOfHandle(WindowHandle window) {
  return static_cast<Control>(window.value - 1);
}

constexpr bool IsWindowHandle(WindowHandle window) {
  return window.value >= 1 && window.value <= static_cast<std::uintptr_t>(kControlCount) + 1;
}

class MessageModel {
 public:
  using OwnProcedure = std::function<MessageResult(WindowHandle, const Message&)>;

  explicit MessageModel(OwnProcedure own) : own_(std::move(own)) {}

  // Messages to handles that name no window are dropped, as are sends to them (result 0).
  void Post(WindowHandle window, const Message& message);
  MessageResult Send(WindowHandle window, const Message& message);
  ProcedureRef Install(WindowHandle window, WindowProcedure& procedure);
  void Restore(WindowHandle window, ProcedureRef previous);
  MessageResult CallPrevious(ProcedureRef previous, WindowHandle window, const Message& message);

  // Dispatches the oldest posted message; false when none waits.
  bool DispatchOne();
  // Forgets every waiting message.
  void DropAll() { queue_.clear(); }

  void RequestQuit(int exitCode) { quitRequest_ = exitCode; }
  std::optional<int> QuitRequest() const { return quitRequest_; }

 private:
  struct Posted {
    WindowHandle window;
    Message message;
  };

  OwnProcedure own_;
  std::array<ProcedureRef, kControlCount + 1> installed_{};
  std::deque<Posted> queue_;
  std::optional<int> quitRequest_;
};

}  // namespace pindrel::x11
