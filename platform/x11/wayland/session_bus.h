// The user's session bus, through sd-bus, driven from the program's own wait: its descriptor,
// the events it waits for and its next timeout go into the wait, and Process handles whatever
// arrived. Method calls are asynchronous and answered through a handler; a signal match and an
// exported object likewise call a handler per message. Each of them lasts as long as the BusSlot
// it returns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/x11/wayland/sd_bus_library.h"

namespace pindrel::x11 {

struct MessageUnref {
  decltype(&sd_bus_message_unref) unref = nullptr;
  void operator()(sd_bus_message* message) const { unref(message); }
};
using MessagePtr = std::unique_ptr<sd_bus_message, MessageUnref>;

// Gets a reply, a signal or a call; the message is the bus's and lives during the call only.
using MessageHandler = std::function<void(sd_bus_message* message)>;

// A pending call, a signal match or an exported object; destroying the slot ends it, and its
// handler is not called again.
class BusSlot {
 public:
  BusSlot() = default;
  BusSlot(BusSlot&& other) noexcept;
  BusSlot& operator=(BusSlot&& other) noexcept;
  ~BusSlot();

  bool Holds() const { return slot_ != nullptr; }

 private:
  friend class SessionBus;

  void Release();

  const SdBusLibrary* library_ = nullptr;
  sd_bus_slot* slot_ = nullptr;
  std::unique_ptr<MessageHandler> handler_;
};

class SessionBus {
 public:
  // None when the library lacks or no session bus answers.
  static std::unique_ptr<SessionBus> Open(std::unique_ptr<SdBusLoaded> library);
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;
  // Sends what is still queued, then closes the connection.
  ~SessionBus();

  const SdBusLibrary& Library() const { return library_->Functions(); }
  // The connection's unique name (":1.42"), under which the desktop's services call back.
  const std::string& UniqueName() const { return uniqueName_; }
  // A token no other request of this connection has had: `prefix` and a number.
  std::string NewToken(std::string_view prefix);

  int Descriptor() const;
  // poll() events: POLLIN, and POLLOUT while messages wait to be written.
  short WantedEvents() const;
  // How long the wait may last before Process is due; none: until the descriptor is ready.
  std::optional<std::int64_t> TimeoutMs() const;
  // Reads, writes and dispatches until nothing is left to do now.
  void Process();

  // A method call to fill with the library's append functions. None when it cannot be made.
  MessagePtr NewCall(const char* destination, const char* path, const char* interface,
                     const char* member);
  // Sends `call`; `onReply` gets its reply or its error (a timeout and a vanished service are
  // errors too). An empty slot when the call could not be sent.
  BusSlot Call(MessagePtr call, MessageHandler onReply);
  // Sends `call`, which expects no reply.
  bool Send(MessagePtr call);
  // Signals from `sender` (a unique or well-known name) at `path`, of `interface`.`member`.
  BusSlot MatchSignal(const char* sender, const char* path, const char* interface,
                      const char* member, MessageHandler onSignal);
  // Every method call to `path`; the handler replies.
  BusSlot ExportObject(const char* path, MessageHandler onCall);
  // Takes the well-known `name` for this connection, unless another connection has it.
  bool OwnName(const char* name);
  // Processes the bus until `done` is true or `timeoutMs` have passed; for a short-lived command
  // that has nothing else to wait for. False on the timeout or a failed wait.
  bool WaitUntil(const std::function<bool()>& done, int timeoutMs);

 private:
  SessionBus(std::unique_ptr<SdBusLoaded> library, sd_bus* bus, std::string uniqueName)
      : library_(std::move(library)), bus_(bus), uniqueName_(std::move(uniqueName)) {}

  BusSlot SlotFor(MessageHandler handler);

  std::unique_ptr<SdBusLoaded> library_;
  sd_bus* bus_;
  std::string uniqueName_;
  std::uint64_t tokensGiven_ = 0;
};

}  // namespace pindrel::x11
