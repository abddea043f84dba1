#include "values/number_text.h"

#include "values/full_width.h"
#include "values/short_text.h"
#include "values/text.h"

namespace pindrel {

namespace {

// Stands for any character that is neither a blank, a sign nor a digit once folded.
constexpr char kOther = '\x7F';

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
    const TextCharacter character = CharacterAt(text_, pos_);
    const char32_t folded = character.codePoint ? FoldFullWidth(*character.codePoint) : kOther;
    current_ = folded < 0x7F ? static_cast<char>(folded) : kOther;
    length_ = character.length;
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
  ShortText text;
  text.AppendNumber(value);
  return text.ToText();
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
