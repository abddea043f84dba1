#include "platform/x11/wayland/message_reader.h"

#include <string_view>

namespace pindrel::x11 {

std::optional<std::string> MessageReader::ErrorName() const {
  const sd_bus_error* error = f_.getError(message_);
  if (error == nullptr) {
    return std::nullopt;
  }
  return std::string(error->name != nullptr ? error->name : "");
}

std::string MessageReader::Sender() const {
  const char* sender = f_.getSender(message_);
  return sender != nullptr ? sender : "";
}

std::optional<std::uint32_t> MessageReader::Uint32() {
  std::uint32_t value = 0;
  if (f_.readBasic(message_, SD_BUS_TYPE_UINT32, &value) <= 0) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> MessageReader::Int32() {
  std::int32_t value = 0;
  if (f_.readBasic(message_, SD_BUS_TYPE_INT32, &value) <= 0) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> MessageReader::Text() {
  char type = 0;
  if (f_.peekType(message_, &type, nullptr) <= 0 ||
      (type != SD_BUS_TYPE_STRING && type != SD_BUS_TYPE_OBJECT_PATH)) {
    return std::nullopt;
  }
  const char* text = nullptr;
  if (f_.readBasic(message_, type, &text) <= 0 || text == nullptr) {
    return std::nullopt;
  }
  return std::string(text);
}

bool MessageReader::EnterVariant(const char* contents) {
  char type = 0;
  const char* held = nullptr;
  if (f_.peekType(message_, &type, &held) <= 0 || type != SD_BUS_TYPE_VARIANT) {
    return false;
  }
  if (held == nullptr || std::string_view(held) != contents) {
    f_.skip(message_, "v");
    return false;
  }
  return f_.enterContainer(message_, SD_BUS_TYPE_VARIANT, contents) > 0;
}

bool MessageReader::Enter(char type, const char* contents) {
  return f_.enterContainer(message_, type, contents) > 0;
}

bool MessageReader::Exit() {
  return f_.exitContainer(message_) >= 0;
}

bool MessageReader::Skip(const char* types) {
  return f_.skip(message_, types) >= 0;
}

bool MessageReader::Entries(const std::function<bool(std::string_view key)>& onEntry) {
  if (!Enter(SD_BUS_TYPE_ARRAY, "{sv}")) {
    return false;
  }
  for (;;) {
    const int entered = f_.enterContainer(message_, SD_BUS_TYPE_DICT_ENTRY, "sv");
    if (entered < 0) {
      return false;
    }
    if (entered == 0) {
      return Exit();
    }
    const std::optional<std::string> key = Text();
    if (!key) {
      return false;
    }
    if (!onEntry(*key) && !Skip("v")) {
      return false;
    }
    if (!Exit()) {
      return false;
    }
  }
}

std::optional<std::string> MessageReader::VariantText() {
  for (const char* contents : {"s", "o"}) {
    char type = 0;
    const char* held = nullptr;
    if (f_.peekType(message_, &type, &held) > 0 && held != nullptr &&
        std::string_view(held) == contents) {
      EnterVariant(contents);
      std::optional<std::string> text = Text();
      Exit();
      return text;
    }
  }
  Skip("v");
  return std::nullopt;
}

std::optional<std::uint32_t> MessageReader::VariantUint32() {
  if (!EnterVariant("u")) {
    return std::nullopt;
  }
  const std::optional<std::uint32_t> value = Uint32();
  Exit();
  return value;
}

}  // namespace pindrel::x11
