#include "platform/x11/wayland/remote_desktop.h"

#include <fcntl.h>

#include <utility>

#include "platform/x11/wayland/portal_paths.h"

namespace pindrel::x11 {

namespace {

constexpr const char* kRemoteDesktop = "org.freedesktop.portal.RemoteDesktop";
constexpr const char* kScreenCast = "org.freedesktop.portal.ScreenCast";
constexpr std::uint32_t kPointerDevice = 2;
constexpr std::uint32_t kMonitorSource = 1;
constexpr std::uint32_t kCursorAsMetadata = 4;

// The portal names buttons by their Linux evdev codes. The primary button is the left one: the
// desktop applies a left-handed setting to real devices, not to the portal's.
std::int32_t EvdevButton(MouseButton button) {
  switch (button) {
    case MouseButton::Secondary:
      return 0x111;  // BTN_RIGHT
    case MouseButton::Middle:
      return 0x112;  // BTN_MIDDLE
    case MouseButton::Primary:
      break;
  }
  return 0x110;  // BTN_LEFT
}

// One stream of the Start results a(ua{sv}): its node, and its "position" and "size" (ii) when
// the portal tells them.
std::optional<PortalStream> ReadStream(MessageReader& reader) {
  if (!reader.Enter(SD_BUS_TYPE_STRUCT, "ua{sv}")) {
    return std::nullopt;
  }
  PortalStream stream;
  const std::optional<std::uint32_t> node = reader.Uint32();
  const bool read = node && reader.Entries([&](std::string_view key) {
    if (key != "position" && key != "size") {
      return false;
    }
    if (!reader.EnterVariant("(ii)")) {
      return true;
    }
    reader.Enter(SD_BUS_TYPE_STRUCT, "ii");
    const std::int32_t first = reader.Int32().value_or(0);
    const std::int32_t second = reader.Int32().value_or(0);
    reader.Exit();
    reader.Exit();
    if (key == "position") {
      stream.position = {first, second};
    } else {
      stream.width = first;
      stream.height = second;
    }
    return true;
  });
  if (!read || !reader.Exit()) {
    return std::nullopt;
  }
  stream.node = *node;
  return stream;
}

std::vector<PortalStream> ReadStreams(MessageReader& reader) {
  std::vector<PortalStream> streams;
  if (!reader.EnterVariant("a(ua{sv})")) {
    return streams;
  }
  if (reader.Enter(SD_BUS_TYPE_ARRAY, "(ua{sv})")) {
    while (std::optional<PortalStream> stream = ReadStream(reader)) {
      streams.push_back(*stream);
    }
    reader.Exit();
  }
  reader.Exit();
  return streams;
}

}  // namespace

MessagePtr RemoteDesktopClicks::NewCall(const char* interface, const char* method) {
  return bus_.NewCall(kPortalService, kPortalPath, interface, method);
}

void RemoteDesktopClicks::Start() {
  const std::string sessionToken = bus_.NewToken("pindrel_clicks");
  sessionPath_ = PortalSessionPath(bus_.UniqueName(), sessionToken);
  streams_.clear();
  pointerGranted_ = false;
  state_ = ServiceState::Starting;
  Ask(NewCall(kRemoteDesktop, "CreateSession"), {{"session_handle_token", sessionToken}},
      &RemoteDesktopClicks::SelectDevices);
}

// Sends `call` with the options and a new request token; a granted answer goes on to `next`.
void RemoteDesktopClicks::Ask(MessagePtr call, std::vector<PortalOption> options, Step next) {
  const std::string token = bus_.NewToken("pindrel_request");
  options.push_back({"handle_token", token});
  if (!call || !AppendOptions(bus_.Library(), call.get(), options)) {
    state_ = ServiceState::Unavailable;
    return;
  }
  const bool sent = request_.Send(
      std::move(call), token,
      [this, next](std::uint32_t code, MessageReader& results) {
        if (state_ != ServiceState::Starting) {
          return;
        }
        if (AnswerOf(code) == PortalAnswer::Refused) {
          state_ = ServiceState::Refused;
          return;
        }
        (this->*next)(results);
      },
      [this] { state_ = ServiceState::Unavailable; });
  if (!sent) {
    state_ = ServiceState::Unavailable;
  }
}

void RemoteDesktopClicks::SelectDevices(MessageReader& results) {
  results.Entries([&](std::string_view key) {
    if (key != "session_handle") {
      return false;
    }
    if (const std::optional<std::string> handle = results.VariantText()) {
      sessionPath_ = *handle;
    }
    return true;
  });
  closed_ = bus_.MatchSignal(kPortalService, sessionPath_.c_str(), "org.freedesktop.portal.Session",
                             "Closed", [this](sd_bus_message*) { OnClosed(); });
  MessagePtr call = NewCall(kRemoteDesktop, "SelectDevices");
  if (call && bus_.Library().append(call.get(), "o", sessionPath_.c_str()) < 0) {
    call.reset();
  }
  Ask(std::move(call), {{"types", kPointerDevice}}, &RemoteDesktopClicks::SelectSources);
}

// One stream, not one per monitor: with several monitors KDE then streams the whole desktop,
// whose area holds every point of it.
void RemoteDesktopClicks::SelectSources(MessageReader& /*results*/) {
  MessagePtr call = NewCall(kScreenCast, "SelectSources");
  if (call && bus_.Library().append(call.get(), "o", sessionPath_.c_str()) < 0) {
    call.reset();
  }
  std::vector<PortalOption> options = {{"types", kMonitorSource}, {"multiple", false}};
  if (cursorInStream_) {
    options.push_back({"cursor_mode", kCursorAsMetadata});
  }
  Ask(std::move(call), std::move(options), &RemoteDesktopClicks::StartSession);
}

void RemoteDesktopClicks::StartSession(MessageReader& /*results*/) {
  MessagePtr call = NewCall(kRemoteDesktop, "Start");
  if (call && bus_.Library().append(call.get(), "os", sessionPath_.c_str(), "") < 0) {
    call.reset();
  }
  Ask(std::move(call), {}, &RemoteDesktopClicks::OnStarted);
}

// Ready once the pointer is granted and a stream runs; without a stream the portal would refuse
// every position.
void RemoteDesktopClicks::OnStarted(MessageReader& results) {
  results.Entries([&](std::string_view key) {
    if (key == "devices") {
      pointerGranted_ = (results.VariantUint32().value_or(0) & kPointerDevice) != 0;
      return true;
    }
    if (key == "streams") {
      streams_ = ReadStreams(results);
      return true;
    }
    return false;
  });
  if (!pointerGranted_) {
    state_ = ServiceState::Refused;
  } else {
    state_ = streams_.empty() ? ServiceState::Unavailable : ServiceState::Ready;
  }
}

BusSlot RemoteDesktopClicks::OpenStreamRemote(std::function<void(int descriptor)> onRemote) {
  MessagePtr call = NewCall(kScreenCast, "OpenPipeWireRemote");
  const SdBusLibrary& f = bus_.Library();
  if (call &&
      (f.append(call.get(), "o", sessionPath_.c_str()) < 0 || !AppendOptions(f, call.get(), {}))) {
    call.reset();
  }
  return bus_.Call(std::move(call), [this, onRemote](sd_bus_message* reply) {
    int received = -1;
    const bool read = !MessageReader(bus_.Library(), reply).ErrorName() &&
                      bus_.Library().readBasic(reply, SD_BUS_TYPE_UNIX_FD, &received) > 0;
    // The reply owns its descriptor; the caller gets a copy of its own.
    onRemote(read && received >= 0 ? fcntl(received, F_DUPFD_CLOEXEC, 3) : -1);
  });
}

void RemoteDesktopClicks::OnClosed() {
  if (state_ == ServiceState::Ready || state_ == ServiceState::Starting) {
    state_ = ServiceState::Refused;
  }
  streams_.clear();
  queued_.clear();
}

bool RemoteDesktopClicks::Press(Point at, MouseButton button, bool down) {
  if (state_ != ServiceState::Ready) {
    return false;
  }
  const std::optional<StreamPoint> target = StreamPointOf(streams_, at);
  if (!target) {
    return false;
  }
  const SdBusLibrary& f = bus_.Library();
  MessagePtr motion = NewCall(kRemoteDesktop, "NotifyPointerMotionAbsolute");
  MessagePtr press = NewCall(kRemoteDesktop, "NotifyPointerButton");
  if (!motion || !press || f.append(motion.get(), "o", sessionPath_.c_str()) < 0 ||
      !AppendOptions(f, motion.get(), {}) ||
      f.append(motion.get(), "udd", target->node, static_cast<double>(target->at.x),
               static_cast<double>(target->at.y)) < 0 ||
      f.append(press.get(), "o", sessionPath_.c_str()) < 0 || !AppendOptions(f, press.get(), {}) ||
      f.append(press.get(), "iu", EvdevButton(button), down ? 1U : 0U) < 0) {
    return false;
  }
  queued_.push_back(std::move(motion));
  queued_.push_back(std::move(press));
  SendQueued();
  return true;
}

// An error answer (a position the portal refuses, a session it has closed) ends that call only;
// the session's Closed signal tells when no more can go.
void RemoteDesktopClicks::SendQueued() {
  while (!awaitingAnswer_ && !queued_.empty()) {
    MessagePtr call = std::move(queued_.front());
    queued_.pop_front();
    inFlight_ = bus_.Call(std::move(call), [this](sd_bus_message*) {
      awaitingAnswer_ = false;
      SendQueued();
    });
    awaitingAnswer_ = inFlight_.Holds();
  }
}

}  // namespace pindrel::x11
