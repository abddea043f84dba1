#include "tools/skin/string_literal_characters.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "values/text.h"

namespace pindrel::skin_tool {
namespace {

constexpr std::array<std::string_view, 5> kRawPrefixes = {"R", "u8R", "uR", "UR", "LR"};

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Identifiers may hold letters beyond ASCII, written as UTF-8.
bool IsIdentifierByte(char c) {
  return IsAsciiLetterOrDigit(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsRawPrefix(std::string_view word) {
  for (const std::string_view prefix : kRawPrefixes) {
    if (word == prefix) {
      return true;
    }
  }
  return false;
}

// Walks the source token by token, as far as telling literals from everything else needs.
class LiteralScanner {
 public:
  explicit LiteralScanner(std::string_view source) : source_(source) {}

  std::set<char32_t> Scan() {
    while (at_ < source_.size()) {
      const char c = source_[at_];
      if (StartsWith("//")) {
        SkipPast("\n");
      } else if (StartsWith("/*")) {
        at_ += 2;
        SkipPast("*/");
      } else if (c == '"') {
        ++at_;
        ReadQuoted('"', true);
      } else if (c == '\'') {
        ++at_;
        ReadQuoted('\'', false);
      } else if (IsDigit(c) ||
                 (c == '.' && at_ + 1 < source_.size() && IsDigit(source_[at_ + 1]))) {
        SkipNumber();
      } else if (IsIdentifierByte(c)) {
        ReadWord();
      } else {
        ++at_;
      }
    }
    return std::move(characters_);
  }

 private:
  bool StartsWith(std::string_view text) const { return source_.substr(at_).starts_with(text); }

  void SkipPast(std::string_view end) {
    const std::size_t found = source_.find(end, at_);
    at_ = found == std::string_view::npos ? source_.size() : found + end.size();
  }

  // A number, with its digit separators (1'000) and exponent signs, so that neither is taken for
  // the start of a literal or an operator.
  void SkipNumber() {
    ++at_;
    while (at_ < source_.size()) {
      const char c = source_[at_];
      const char before = source_[at_ - 1];
      const bool exponentSign = (c == '+' || c == '-') &&
                                (before == 'e' || before == 'E' || before == 'p' || before == 'P');
      const bool separator =
          c == '\'' && at_ + 1 < source_.size() && IsAsciiLetterOrDigit(source_[at_ + 1]);
      if (!IsAsciiLetterOrDigit(c) && c != '_' && c != '.' && !exponentSign && !separator) {
        return;
      }
      ++at_;
    }
  }

  // An identifier as a whole, so that the letters and digits inside it are not read as numbers;
  // when it is a raw literal's prefix, that literal. An encoding prefix (u8, u, U, L) needs
  // nothing more: the quote after it opens the literal as usual.
  void ReadWord() {
    const std::size_t start = at_;
    while (at_ < source_.size() && IsIdentifierByte(source_[at_])) {
      ++at_;
    }
    if (at_ < source_.size() && source_[at_] == '"' &&
        IsRawPrefix(source_.substr(start, at_ - start))) {
      ++at_;
      ReadRaw();
    }
  }

  // The rest of a quoted literal after its opening quote; a backslash escapes the next character.
  void ReadQuoted(char quote, bool keep) {
    std::string text;
    std::vector<char32_t> named;
    while (true) {
      if (at_ >= source_.size() || source_[at_] == '\n') {
        throw std::runtime_error("a literal is not closed on its line");
      }
      const char c = source_[at_++];
      if (c == quote) {
        break;
      }
      if (c == '\\') {
        if (const std::optional<char32_t> character = ReadEscape()) {
          named.push_back(*character);
        }
      } else {
        text.push_back(c);
      }
    }
    if (keep) {
      AddCharacters(text);
      for (const char32_t character : named) {
        AddCharacter(character);
      }
    }
  }

  // The escape after a backslash: a \u or \U names a character by its code point; every other
  // escape stands for ASCII or for a raw byte, not a character of the text.
  std::optional<char32_t> ReadEscape() {
    if (at_ >= source_.size()) {
      return std::nullopt;
    }
    const char kind = source_[at_++];
    const std::size_t digits = kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
    if (digits == 0) {
      return std::nullopt;
    }
    const std::string_view hex = source_.substr(at_, digits);
    at_ += hex.size();
    if (hex.size() != digits) {
      throw std::runtime_error("a literal ends inside a \\u or \\U escape");
    }
    char32_t character = 0;
    for (const char digit : hex) {
      const int value = IsDigit(digit)                   ? digit - '0'
                        : (digit >= 'a' && digit <= 'f') ? digit - 'a' + 10
                        : (digit >= 'A' && digit <= 'F') ? digit - 'A' + 10
                                                         : -1;
      if (value < 0) {
        throw std::runtime_error("a literal has a malformed \\u or \\U escape");
      }
      character = character * 16 + static_cast<char32_t>(value);
    }
    return character;
  }

  // A raw literal after R": its delimiter up to the parenthesis, then everything up to the closing
  // parenthesis, delimiter and quote, escapes and line ends included.
  void ReadRaw() {
    const std::size_t open = source_.find('(', at_);
    if (open == std::string_view::npos) {
      throw std::runtime_error("a raw literal has no opening parenthesis");
    }
    const std::string closing = ")" + std::string(source_.substr(at_, open - at_)) + "\"";
    const std::size_t close = source_.find(closing, open + 1);
    if (close == std::string_view::npos) {
      throw std::runtime_error("a raw literal is not closed");
    }
    AddCharacters(source_.substr(open + 1, close - open - 1));
    at_ = close + closing.size();
  }

  void AddCharacters(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
      const TextCharacter character = CharacterAt(utf8, at);
      if (!character.codePoint) {
        throw std::runtime_error("a literal is not valid UTF-8");
      }
      AddCharacter(*character.codePoint);
      at += character.length;
    }
  }

  void AddCharacter(char32_t character) {
    if (character >= 0x80) {
      characters_.insert(character);
    }
  }

  std::string_view source_;
  std::size_t at_ = 0;
  std::set<char32_t> characters_;
};

}  // namespace

std::set<char32_t> NonAsciiCharactersOfStringLiterals(std::string_view source) {
  return LiteralScanner(source).Scan();
}

}  // namespace pindrel::skin_tool
