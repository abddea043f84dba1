#include "platform/x11/wayland/gvariant_text.h"

#include <array>
#include <cstdint>

namespace pindrel::x11 {

namespace {

struct NamedEscape {
  char letter;
  char value;
};

// The one-letter escapes GVariant reads beside the quotes and the backslash.
constexpr std::array kLetterEscapes = {
    NamedEscape{'n', '\n'}, NamedEscape{'t', '\t'}, NamedEscape{'r', '\r'}, NamedEscape{'a', '\a'},
    NamedEscape{'b', '\b'}, NamedEscape{'f', '\f'}, NamedEscape{'v', '\v'},
};

constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(std::uint32_t codePoint) {
  return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

void AppendUtf8(std::uint32_t codePoint, std::string& out) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

std::optional<std::uint32_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return static_cast<std::uint32_t>(c - '0');
  }
  if (c >= 'a' && c <= 'f') {
    return static_cast<std::uint32_t>(c - 'a' + 10);
  }
  if (c >= 'A' && c <= 'F') {
    return static_cast<std::uint32_t>(c - 'A' + 10);
  }
  return std::nullopt;
}

// Reads the literals of one text from its start to its end, a character at a time.
class LiteralReader {
 public:
  explicit LiteralReader(std::string_view text) : text_(text) {}

  void SkipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  bool Take(std::string_view expected) {
    if (text_.substr(at_).starts_with(expected)) {
      at_ += expected.size();
      return true;
    }
    return false;
  }

  bool AtEnd() const { return at_ == text_.size(); }

  std::optional<std::string> ReadString() {
    if (AtEnd() || (text_[at_] != '\'' && text_[at_] != '"')) {
      return std::nullopt;
    }
    const char quote = text_[at_++];
    std::string value;
    while (!AtEnd()) {
      const char c = text_[at_++];
      if (c == quote) {
        return value;
      }
      if (c != '\\') {
        value.push_back(c);
      } else if (!ReadEscape(value)) {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

 private:
  bool ReadEscape(std::string& value) {
    if (AtEnd()) {
      return false;
    }
    const char letter = text_[at_++];
    if (letter == '\'' || letter == '"' || letter == '\\') {
      value.push_back(letter);
      return true;
    }
    for (const NamedEscape& escape : kLetterEscapes) {
      if (escape.letter == letter) {
        value.push_back(escape.value);
        return true;
      }
    }
    if (letter == 'u' || letter == 'U') {
      const std::optional<std::uint32_t> codePoint = ReadHex(letter == 'u' ? 4 : 8);
      if (!codePoint || *codePoint > kLastCodePoint || IsSurrogate(*codePoint)) {
        return false;
      }
      AppendUtf8(*codePoint, value);
      return true;
    }
    return false;
  }

  std::optional<std::uint32_t> ReadHex(std::size_t digits) {
    if (text_.size() - at_ < digits) {
      return std::nullopt;
    }
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < digits; ++i) {
      const std::optional<std::uint32_t> digit = HexDigit(text_[at_++]);
      if (!digit) {
        return std::nullopt;
      }
      number = number * 16 + *digit;
    }
    return number;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

std::optional<char> EscapeLetterOf(char c) {
  for (const NamedEscape& escape : kLetterEscapes) {
    if (escape.value == c) {
      return escape.letter;
    }
  }
  return std::nullopt;
}

// A control character as GVariant itself prints one: \u and four hexadecimal digits.
void AppendEscapedByte(char c, std::string& out) {
  constexpr std::string_view kHex = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  out.append("\\u00");
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0x0F]);
}

}  // namespace

std::optional<std::string> ParseString(std::string_view gvariantText) {
  LiteralReader reader(gvariantText);
  reader.SkipSpace();
  std::optional<std::string> value = reader.ReadString();
  reader.SkipSpace();
  if (!value || !reader.AtEnd()) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::vector<std::string>> ParseStringList(std::string_view gvariantText) {
  LiteralReader reader(gvariantText);
  reader.SkipSpace();
  if (reader.Take("@as")) {
    reader.SkipSpace();
  }
  if (!reader.Take("[")) {
    return std::nullopt;
  }
  std::vector<std::string> values;
  reader.SkipSpace();
  bool closed = reader.Take("]");
  while (!closed) {
    std::optional<std::string> value = reader.ReadString();
    if (!value) {
      return std::nullopt;
    }
    values.push_back(std::move(*value));
    reader.SkipSpace();
    closed = reader.Take("]");
    if (!closed && !reader.Take(",")) {
      return std::nullopt;
    }
    reader.SkipSpace();
  }
  reader.SkipSpace();
  if (!reader.AtEnd()) {
    return std::nullopt;
  }
  return values;
}

std::string GVariantString(std::string_view text) {
  std::string literal("'");
  for (const char c : text) {
    const std::optional<char> letter = EscapeLetterOf(c);
    if (c == '\'' || c == '\\') {
      literal.push_back('\\');
      literal.push_back(c);
    } else if (letter) {
      literal.push_back('\\');
      literal.push_back(*letter);
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      AppendEscapedByte(c, literal);
    } else {
      literal.push_back(c);
    }
  }
  literal.push_back('\'');
  return literal;
}

std::string GVariantStringList(const std::vector<std::string>& texts) {
  if (texts.empty()) {
    return "@as []";
  }
  std::string list("[");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) {
      list.append(", ");
    }
    list.append(GVariantString(texts[i]));
  }
  list.push_back(']');
  return list;
}

}  // namespace pindrel::x11
