// One call of a portal method that answers later through a Request object's Response signal
// (code, results). The signal is listened for at the request's predicted path before the call
// leaves, so that an answer the portal gives at once is not lost.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/x11/wayland/message_reader.h"
#include "platform/x11/wayland/session_bus.h"

namespace pindrel::x11 {

class PortalRequest {
 public:
  // Gets the response code and a reader placed at the results dictionary a{sv}.
  using OnResponse = std::function<void(std::uint32_t code, MessageReader& results)>;
  // The call itself failed: no portal, no such interface or method, arguments refused.
  using OnFailure = std::function<void()>;

  explicit PortalRequest(SessionBus& bus) : bus_(bus) {}

  // Sends `call`, whose options carry handle_token = `token`; an earlier request of this object
  // is forgotten. False when the call could not be sent; neither handler runs then.
  bool Send(MessagePtr call, const std::string& token, OnResponse onResponse, OnFailure onFailure);

 private:
  void OnReply(sd_bus_message* reply);
  void Listen(const std::string& path);

  SessionBus& bus_;
  std::string path_;
  OnResponse onResponse_;
  OnFailure onFailure_;
  BusSlot response_;
  BusSlot reply_;
};

}  // namespace pindrel::x11
