#include "platform/x11/wayland/session_bus.h"

#include <poll.h>
#include <time.h>

#include <cerrno>
#include <limits>
#include <utility>

namespace pindrel::x11 {

namespace {

// The handler is copied before it runs, so that it may end its own slot.
int DispatchToHandler(sd_bus_message* message, void* userdata, sd_bus_error* /*error*/) {
  const MessageHandler handler = *static_cast<MessageHandler*>(userdata);
  handler(message);
  return 0;
}

// The same for an exported object's calls, which the handler has answered.
int DispatchCall(sd_bus_message* message, void* userdata, sd_bus_error* error) {
  DispatchToHandler(message, userdata, error);
  return 1;
}

std::uint64_t MonotonicMicroseconds() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000U +
         static_cast<std::uint64_t>(now.tv_nsec) / 1'000U;
}

}  // namespace

BusSlot::BusSlot(BusSlot&& other) noexcept
    : library_(other.library_),
      slot_(std::exchange(other.slot_, nullptr)),
      handler_(std::move(other.handler_)) {}

BusSlot& BusSlot::operator=(BusSlot&& other) noexcept {
  if (this != &other) {
    Release();
    library_ = other.library_;
    slot_ = std::exchange(other.slot_, nullptr);
    handler_ = std::move(other.handler_);
  }
  return *this;
}

BusSlot::~BusSlot() {
  Release();
}

void BusSlot::Release() {
  if (slot_ != nullptr) {
    library_->slotUnref(slot_);
    slot_ = nullptr;
  }
  handler_.reset();
}

std::unique_ptr<SessionBus> SessionBus::Open(std::unique_ptr<SdBusLoaded> library) {
  if (!library) {
    return nullptr;
  }
  const SdBusLibrary& f = library->Functions();
  sd_bus* bus = nullptr;
  if (f.openUser(&bus) < 0) {
    return nullptr;
  }
  const char* unique = nullptr;
  if (f.getUniqueName(bus, &unique) < 0 || unique == nullptr) {
    f.flushCloseUnref(bus);
    return nullptr;
  }
  return std::unique_ptr<SessionBus>(new SessionBus(std::move(library), bus, unique));
}

SessionBus::~SessionBus() {
  Library().flushCloseUnref(bus_);
}

std::string SessionBus::NewToken(std::string_view prefix) {
  return std::string(prefix) + std::to_string(++tokensGiven_);
}

int SessionBus::Descriptor() const {
  return Library().getFd(bus_);
}

short SessionBus::WantedEvents() const {
  const int events = Library().getEvents(bus_);
  return events < 0 ? static_cast<short>(POLLIN) : static_cast<short>(events);
}

std::optional<std::int64_t> SessionBus::TimeoutMs() const {
  std::uint64_t due = 0;
  if (Library().getTimeout(bus_, &due) < 0 || due == std::numeric_limits<std::uint64_t>::max()) {
    return std::nullopt;
  }
  const std::uint64_t now = MonotonicMicroseconds();
  if (due <= now) {
    return 0;
  }
  // Rounded up, so that the wait does not end just before the timeout and spin.
  return static_cast<std::int64_t>((due - now + 999U) / 1000U);
}

void SessionBus::Process() {
  while (Library().process(bus_, nullptr) > 0) {
  }
}

MessagePtr SessionBus::NewCall(const char* destination, const char* path, const char* interface,
                               const char* member) {
  sd_bus_message* call = nullptr;
  if (Library().newMethodCall(bus_, &call, destination, path, interface, member) < 0) {
    return MessagePtr(nullptr, MessageUnref{Library().messageUnref});
  }
  return MessagePtr(call, MessageUnref{Library().messageUnref});
}

BusSlot SessionBus::SlotFor(MessageHandler handler) {
  BusSlot slot;
  slot.library_ = &Library();
  slot.handler_ = std::make_unique<MessageHandler>(std::move(handler));
  return slot;
}

BusSlot SessionBus::Call(MessagePtr call, MessageHandler onReply) {
  BusSlot slot = SlotFor(std::move(onReply));
  if (!call || Library().callAsync(bus_, &slot.slot_, call.get(), DispatchToHandler,
                                   slot.handler_.get(), 0) < 0) {
    return BusSlot();
  }
  return slot;
}

bool SessionBus::Send(MessagePtr call) {
  return call && Library().callAsync(bus_, nullptr, call.get(), nullptr, nullptr, 0) >= 0;
}

BusSlot SessionBus::MatchSignal(const char* sender, const char* path, const char* interface,
                                const char* member, MessageHandler onSignal) {
  BusSlot slot = SlotFor(std::move(onSignal));
  if (Library().matchSignalAsync(bus_, &slot.slot_, sender, path, interface, member,
                                 DispatchToHandler, nullptr, slot.handler_.get()) < 0) {
    return BusSlot();
  }
  return slot;
}

BusSlot SessionBus::ExportObject(const char* path, MessageHandler onCall) {
  BusSlot slot = SlotFor(std::move(onCall));
  if (Library().addObject(bus_, &slot.slot_, path, DispatchCall, slot.handler_.get()) < 0) {
    return BusSlot();
  }
  return slot;
}

bool SessionBus::OwnName(const char* name) {
  return Library().requestName(bus_, name, 0) >= 0;
}

bool SessionBus::WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const std::uint64_t end = MonotonicMicroseconds() + static_cast<std::uint64_t>(timeoutMs) * 1000U;
  for (;;) {
    Process();
    if (done()) {
      return true;
    }
    const std::uint64_t now = MonotonicMicroseconds();
    if (now >= end) {
      return false;
    }
    int waitMs = static_cast<int>((end - now + 999U) / 1000U);
    if (const std::optional<std::int64_t> due = TimeoutMs(); due && *due < waitMs) {
      waitMs = static_cast<int>(*due);
    }
    pollfd entry = {.fd = Descriptor(), .events = WantedEvents(), .revents = 0};
    if (poll(&entry, 1, waitMs) < 0 && errno != EINTR) {
      return false;
    }
  }
}

}  // namespace pindrel::x11
