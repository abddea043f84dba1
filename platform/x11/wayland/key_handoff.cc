#include "platform/x11/wayland/key_handoff.h"

#include <utility>

#include "platform/x11/wayland/message_reader.h"

namespace pindrel::x11 {

namespace {

constexpr const char* kName = "example.pindrel.Pindrel";
constexpr const char* kPath = "/example/pindrel/Pindrel";
constexpr const char* kInterface = "example.pindrel.Pindrel";
constexpr const char* kUnknownKey = "example.pindrel.Pindrel.UnknownKey";
constexpr int kAnswerTimeoutMs = 5000;

}  // namespace

KeyHandoff::KeyHandoff(SessionBus& bus, std::function<bool(std::string_view key)> press,
                       std::function<std::string()> keys)
    : bus_(bus), press_(std::move(press)), keys_(std::move(keys)) {
  object_ = bus_.ExportObject(kPath, [this](sd_bus_message* call) { OnCall(call); });
  listening_ = object_.Holds() && bus_.OwnName(kName);
}

void KeyHandoff::OnCall(sd_bus_message* call) {
  const SdBusLibrary& f = bus_.Library();
  if (f.isMethodCall(call, kInterface, "Keys") > 0) {
    f.replyMethodReturn(call, "s", keys_().c_str());
    return;
  }
  if (f.isMethodCall(call, kInterface, "PressKey") > 0) {
    const std::optional<std::string> key = MessageReader(f, call).Text();
    if (key && press_(*key)) {
      f.replyMethodReturn(call, "");
    } else {
      f.replyMethodErrorf(call, "example.pindrel.Pindrel.UnknownKey",
                          "not a global key of Pindrel");
    }
    return;
  }
  f.replyMethodErrorf(call, "org.freedesktop.DBus.Error.UnknownMethod", "no such method");
}

std::optional<std::string> AskRunningCopy(std::string_view method,
                                          const std::optional<std::string>& argument,
                                          std::string& error) {
  const std::unique_ptr<SessionBus> bus = SessionBus::Open(SdBusLoaded::Load());
  if (!bus) {
    error = "no session bus";
    return std::nullopt;
  }
  const std::string member(method);
  MessagePtr call = bus->NewCall(kName, kPath, kInterface, member.c_str());
  if (call && argument && bus->Library().append(call.get(), "s", argument->c_str()) < 0) {
    call.reset();
  }
  std::optional<std::string> answer;
  bool answered = false;
  BusSlot pending = bus->Call(std::move(call), [&](sd_bus_message* reply) {
    answered = true;
    MessageReader reader(bus->Library(), reply);
    if (const std::optional<std::string> name = reader.ErrorName()) {
      if (*name == "org.freedesktop.DBus.Error.ServiceUnknown") {
        error = "Pindrel is not running";
      } else if (*name == kUnknownKey) {
        error = "not one of the global keys of the Pindrel that runs";
      } else {
        error = std::string("Pindrel refused it: ").append(*name);
      }
      return;
    }
    answer = argument ? std::optional<std::string>("") : reader.Text();
    if (!answer) {
      error = "Pindrel gave no answer";
    }
  });
  if (!pending.Holds()) {
    error = "the call could not be sent";
    return std::nullopt;
  }
  if (!bus->WaitUntil([&answered] { return answered; }, kAnswerTimeoutMs)) {
    error = "Pindrel did not answer";
    return std::nullopt;
  }
  return answer;
}

}  // namespace pindrel::x11
