// Clicks on a Wayland desktop through the RemoteDesktop portal. Start opens a session in four
// asked steps (CreateSession, SelectDevices for the pointer, the ScreenCast portal's SelectSources
// for one monitor stream, Start); each answers through a Response signal. The stream is needed
// only because the portal accepts an absolute pointer position within a stream and nowhere else.
// KDE's portal asks an unsandboxed program nothing: it shows a notification and starts. Once the
// session runs, a press is a pointer motion to the point and a button event. The portal handles
// each call on a thread of its own and may pass two calls on out of order, so a call is sent
// only once the one before it has been answered: the button never goes before the motion.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform_ops.h"
#include "platform/x11/wayland/message_writer.h"
#include "platform/x11/wayland/portal_request.h"
#include "platform/x11/wayland/portal_streams.h"
#include "platform/x11/wayland/service_state.h"
#include "platform/x11/wayland/session_bus.h"
#include "ui/geometry.h"

namespace pindrel::x11 {

class RemoteDesktopClicks {
 public:
  // `bus` must outlive the clicks.
  explicit RemoteDesktopClicks(SessionBus& bus) : bus_(bus), request_(bus) {}
  RemoteDesktopClicks(const RemoteDesktopClicks&) = delete;
  RemoteDesktopClicks& operator=(const RemoteDesktopClicks&) = delete;

  // Has the session's stream carry the cursor's position as metadata (GNOME's way to tell it);
  // call before Start.
  void AskForCursorInStream() { cursorInStream_ = true; }
  // Begins the session; State tells how it goes.
  void Start();
  ServiceState State() const { return state_; }
  // Moves the pointer to the desktop point `at` and presses (`down`) or releases `button` there.
  // Only while the session runs and a stream holds the point; false otherwise, and nothing is
  // sent. The calls leave in order, after those of earlier presses.
  bool Press(Point at, MouseButton button, bool down);
  // The running session's streams.
  const std::vector<PortalStream>& Streams() const { return streams_; }
  // Asks the portal for a connection to the PipeWire server that carries the session's streams;
  // `onRemote` gets its descriptor, which it then owns, or -1. Lasts as long as the slot.
  BusSlot OpenStreamRemote(std::function<void(int descriptor)> onRemote);

 private:
  // The step that follows a granted answer, with the answer's results.
  using Step = void (RemoteDesktopClicks::*)(MessageReader& results);

  MessagePtr NewCall(const char* interface, const char* method);
  void Ask(MessagePtr call, std::vector<PortalOption> options, Step next);
  void SelectDevices(MessageReader& results);
  void SelectSources(MessageReader& results);
  void StartSession(MessageReader& results);
  void OnStarted(MessageReader& results);
  void OnClosed();
  void SendQueued();

  SessionBus& bus_;
  PortalRequest request_;
  ServiceState state_ = ServiceState::Unavailable;
  std::string sessionPath_;
  std::vector<PortalStream> streams_;
  bool pointerGranted_ = false;
  bool cursorInStream_ = false;
  BusSlot closed_;
  std::deque<MessagePtr> queued_;
  BusSlot inFlight_;
  bool awaitingAnswer_ = false;
};

}  // namespace pindrel::x11
