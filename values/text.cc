#include "values/text.h"

#include <stdexcept>

namespace pindrel {

namespace {

struct LeadByte {
  std::size_t length;
  char32_t bits;
  char32_t least;  // the smallest code point of that length: below it the form is overlong
};

std::optional<LeadByte> ReadLead(unsigned char lead) {
  if (lead < 0x80) {
    return LeadByte{1, lead, 0};
  }
  if ((lead & 0xE0) == 0xC0) {
    return LeadByte{2, lead & 0x1Fu, 0x80};
  }
  if ((lead & 0xF0) == 0xE0) {
    return LeadByte{3, lead & 0x0Fu, 0x800};
  }
  if ((lead & 0xF8) == 0xF0) {
    return LeadByte{4, lead & 0x07u, 0x10000};
  }
  return std::nullopt;
}

constexpr TextCharacter kMalformed = {1, std::nullopt};

}  // namespace

std::string ReserveText(std::size_t length) {
  std::string text;
  try {
    text.reserve(length);
  } catch (const std::bad_alloc&) {
    throw TextMemoryExhausted(length + 1);
  } catch (const std::length_error&) {
    throw TextMemoryExhausted(length + 1);
  }
  return text;
}

std::string ConcatTexts(std::initializer_list<std::string_view> pieces) {
  std::size_t length = 0;
  for (std::string_view piece : pieces) {
    length += piece.size();
  }
  std::string joined = ReserveText(length);
  for (std::string_view piece : pieces) {
    joined.append(piece);
  }
  return joined;
}

[[gnu::hot]] TextCharacter CharacterAt(std::string_view text, std::size_t at) {
  const std::optional<LeadByte> lead = ReadLead(static_cast<unsigned char>(text[at]));
  if (!lead || text.size() - at < lead->length) {
    return kMalformed;
  }
  char32_t value = lead->bits;
  for (std::size_t i = 1; i < lead->length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      return kMalformed;
    }
    value = (value << 6) | (next & 0x3Fu);
  }
  if (value < lead->least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return kMalformed;
  }
  return {lead->length, value};
}

}  // namespace pindrel
