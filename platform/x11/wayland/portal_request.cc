#include "platform/x11/wayland/portal_request.h"

#include <utility>

#include "platform/x11/wayland/portal_paths.h"

namespace pindrel::x11 {

bool PortalRequest::Send(MessagePtr call, const std::string& token, OnResponse onResponse,
                         OnFailure onFailure) {
  onResponse_ = std::move(onResponse);
  onFailure_ = std::move(onFailure);
  Listen(PortalRequestPath(bus_.UniqueName(), token));
  reply_ = bus_.Call(std::move(call), [this](sd_bus_message* reply) { OnReply(reply); });
  return response_.Holds() && reply_.Holds();
}

void PortalRequest::Listen(const std::string& path) {
  path_ = path;
  response_ = bus_.MatchSignal(kPortalService, path_.c_str(), "org.freedesktop.portal.Request",
                               "Response", [this](sd_bus_message* signal) {
                                 MessageReader reader(bus_.Library(), signal);
                                 const std::optional<std::uint32_t> code = reader.Uint32();
                                 if (code) {
                                   onResponse_(*code, reader);
                                 }
                               });
}

// The reply names the request's object; a portal older than the predicted paths may put it
// elsewhere, and is listened to there.
void PortalRequest::OnReply(sd_bus_message* reply) {
  MessageReader reader(bus_.Library(), reply);
  if (reader.ErrorName()) {
    onFailure_();
    return;
  }
  const std::optional<std::string> handle = reader.Text();
  if (handle && *handle != path_) {
    Listen(*handle);
  }
}

}  // namespace pindrel::x11
