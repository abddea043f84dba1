#include "platform/x11/wayland/portal_paths.h"

namespace pindrel::x11 {

namespace {

// The unique name without its leading ':' and with '_' for each '.'.
std::string SenderPart(std::string_view uniqueName) {
  if (!uniqueName.empty() && uniqueName.front() == ':') {
    uniqueName.remove_prefix(1);
  }
  std::string part(uniqueName);
  for (char& c : part) {
    if (c == '.') {
      c = '_';
    }
  }
  return part;
}

std::string PortalObjectPath(std::string_view kind, std::string_view uniqueName,
                             std::string_view token) {
  std::string path = kPortalPath;
  path.append("/").append(kind).append("/").append(SenderPart(uniqueName));
  path.append("/").append(token);
  return path;
}

}  // namespace

std::string PortalRequestPath(std::string_view uniqueName, std::string_view token) {
  return PortalObjectPath("request", uniqueName, token);
}

std::string PortalSessionPath(std::string_view uniqueName, std::string_view token) {
  return PortalObjectPath("session", uniqueName, token);
}

PortalAnswer AnswerOf(std::uint32_t responseCode) {
  return responseCode == 0 ? PortalAnswer::Granted : PortalAnswer::Refused;
}

}  // namespace pindrel::x11
