#include "platform/x11/wayland/wayland_services.h"

#include <unistd.h>

namespace pindrel::x11 {

// Only KWin lets a program read the cursor position; GNOME's Mutter has no such service.
std::unique_ptr<WaylandServices> WaylandServices::Connect(DesktopKind desktop) {
  std::unique_ptr<SessionBus> bus = SessionBus::Open(SdBusLoaded::Load());
  if (!bus) {
    return nullptr;
  }
  std::unique_ptr<WaylandServices> services(new WaylandServices(std::move(bus), desktop));
  if (desktop == DesktopKind::Gnome) {
    services->clicks_.AskForCursorInStream();
  }
  services->clicks_.Start();
  if (desktop == DesktopKind::Kde) {
    services->cursor_.Start();
  }
  return services;
}

WaylandAbilities WaylandServices::Abilities() const {
  return {clicks_.State(), keys_.State(),
          desktop_ == DesktopKind::Gnome ? StreamCursorState() : cursor_.State()};
}

std::optional<Point> WaylandServices::Cursor() const {
  if (desktop_ != DesktopKind::Gnome) {
    return cursor_.Position();
  }
  return streamCursor_ && !streamCursor_->Broken() ? streamCursor_->Position() : std::nullopt;
}

void WaylandServices::Process() {
  bus_->Process();
  if (desktop_ == DesktopKind::Gnome) {
    FollowStreamCursor();
  }
}

// Once the clicks' session runs, its stream is read for the cursor's position, which it carries
// as metadata.
void WaylandServices::FollowStreamCursor() {
  if (streamCursor_) {
    streamCursor_->Process();
    return;
  }
  if (streamAsked_ || clicks_.State() != ServiceState::Ready || clicks_.Streams().empty()) {
    return;
  }
  streamAsked_ = true;
  streamRemote_ = clicks_.OpenStreamRemote([this](int descriptor) {
    if (descriptor >= 0 && clicks_.Streams().empty()) {
      close(descriptor);
    } else if (descriptor >= 0) {
      const PortalStream& stream = clicks_.Streams().front();
      streamCursor_ = PipeWireCursor::Connect(descriptor, stream.node, stream.position);
    }
    streamFailed_ = !streamCursor_;
  });
  streamFailed_ = !streamRemote_.Holds();
}

// Waiting while the clicks' session starts, and until the stream's first position.
ServiceState WaylandServices::StreamCursorState() const {
  const ServiceState clicks = clicks_.State();
  if (clicks == ServiceState::Starting) {
    return ServiceState::Starting;
  }
  if (clicks != ServiceState::Ready || streamFailed_ ||
      (streamCursor_ && streamCursor_->Broken())) {
    return ServiceState::Unavailable;
  }
  return streamCursor_ && streamCursor_->Position() ? ServiceState::Ready : ServiceState::Starting;
}

}  // namespace pindrel::x11
