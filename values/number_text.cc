#include "values/number_text.h"

#include <array>
#include <charconv>

#include "values/full_width.h"
#include "values/text.h"

namespace pindrel {

namespace {

// Stands for any character that is neither a blank, a sign nor a digit once folded.
constexpr char kOther = '\x7F';

struct Decoded {
  char32_t codePoint;
  std::size_t length;
};

constexpr Decoded kMalformed = {static_cast<unsigned char>(kOther), 1};

struct SequenceForm {
  unsigned char leadMask;   // the bits that mark a lead byte of this length
  unsigned char leadValue;  // their value
  std::size_t length;
  char32_t smallest;  // anything below it is an overlong form
};

constexpr std::array<SequenceForm, 3> kSequenceForms = {{
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
}};

// Decodes the UTF-8 sequence that starts at `pos`; a malformed sequence yields one byte of kOther.
Decoded DecodeAt(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    return {lead, 1};
  }
  for (const SequenceForm& form : kSequenceForms) {
    if ((lead & form.leadMask) != form.leadValue) {
      continue;
    }
    if (text.size() - pos < form.length) {
      return kMalformed;
    }
    char32_t codePoint = lead & static_cast<unsigned char>(~form.leadMask);
    for (std::size_t i = 1; i < form.length; ++i) {
      const auto byte = static_cast<unsigned char>(text[pos + i]);
      if ((byte & 0xC0) != 0x80) {
        return kMalformed;
      }
      codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < form.smallest || codePoint > 0x10FFFF) {
      return kMalformed;
    }
    return {codePoint, form.length};
  }
  return kMalformed;
}

// Walks `text` one character at a time, presenting each as the narrow byte it folds to, or kOther.
class FoldedReader {
 public:
  explicit FoldedReader(std::string_view text) : text_(text) { Load(); }

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Current() const { return current_; }

  void Advance() {
    pos_ += length_;
    Load();
  }

 private:
  void Load() {
    if (AtEnd()) {
      return;
    }
    const Decoded decoded = DecodeAt(text_, pos_);
    const char32_t folded = FoldFullWidth(decoded.codePoint);
    current_ = folded < 0x7F ? static_cast<char>(folded) : kOther;
    length_ = decoded.length;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t length_ = 0;
  char current_ = kOther;
};

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string IntToText(std::int32_t value) {
  std::array<char, 12> digits;
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  const auto length = static_cast<std::size_t>(result.ptr - digits.data());
  std::string text = ReserveText(length);
  text.assign(digits.data(), length);
  return text;
}

std::int32_t TextToInt(std::string_view text) {
  FoldedReader reader(text);
  while (!reader.AtEnd() && IsBlank(reader.Current())) {
    reader.Advance();
  }
  bool negative = false;
  if (!reader.AtEnd() && (reader.Current() == '-' || reader.Current() == '+')) {
    negative = reader.Current() == '-';
    reader.Advance();
  }
  std::uint32_t value = 0;
  while (!reader.AtEnd() && IsDigit(reader.Current())) {
    value = value * 10 + static_cast<std::uint32_t>(reader.Current() - '0');
    reader.Advance();
  }
  if (negative) {
    value = 0u - value;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace pindrel
