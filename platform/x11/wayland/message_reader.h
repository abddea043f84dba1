// Reads a D-Bus message that may hold anything: every read checks the type first and gives
// nothing on a mismatch, and a value read as a variant is skipped whole when it holds another
// type, so the rest of the message still reads.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/x11/wayland/sd_bus_library.h"

namespace pindrel::x11 {

class MessageReader {
 public:
  MessageReader(const SdBusLibrary& library, sd_bus_message* message)
      : f_(library), message_(message) {}

  // An error reply: its name, as "org.freedesktop.DBus.Error.ServiceUnknown".
  std::optional<std::string> ErrorName() const;
  // The sender's unique name; empty when the message names none.
  std::string Sender() const;

  std::optional<std::uint32_t> Uint32();
  std::optional<std::int32_t> Int32();
  // A string or an object path.
  std::optional<std::string> Text();

  // Enters a variant that holds exactly `contents`; skips the variant otherwise.
  bool EnterVariant(const char* contents);
  bool Enter(char type, const char* contents);
  bool Exit();
  bool Skip(const char* types);

  // Walks a dictionary a{sv}: `onEntry` gets each key and reads the entry's variant whole, or
  // returns false to leave it unread (it is skipped then). False when the message holds no such
  // dictionary or breaks off.
  bool Entries(const std::function<bool(std::string_view key)>& onEntry);
  // The variant of a dictionary entry as a string or object path, as an unsigned number; the
  // variant is consumed either way.
  std::optional<std::string> VariantText();
  std::optional<std::uint32_t> VariantUint32();

 private:
  const SdBusLibrary& f_;
  sd_bus_message* message_;
};

}  // namespace pindrel::x11
