// Where the desktop portal puts the objects of a caller's requests and sessions: a path made of
// the caller's unique name and the token it chose, known before the call is made, so that the
// caller can listen to the object's signals before the portal could send one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pindrel::x11 {

inline constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";

// "/org/freedesktop/portal/desktop/request/1_42/TOKEN" for the unique name ":1.42".
std::string PortalRequestPath(std::string_view uniqueName, std::string_view token);
// "/org/freedesktop/portal/desktop/session/1_42/TOKEN".
std::string PortalSessionPath(std::string_view uniqueName, std::string_view token);

// How a portal answered a request: its Response signal's code.
enum class PortalAnswer : std::uint8_t { Granted, Refused };
// 0 grants; 1 (the user cancelled), 2 (the portal ended the request) and any other code refuse.
PortalAnswer AnswerOf(std::uint32_t responseCode);

}  // namespace pindrel::x11
