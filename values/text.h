// Texts are UTF-8 strings inside the program; an absent text and the empty text are one value.
// Every text the program makes is a new string owned by its caller. When memory for a new text
// cannot be had, the maker throws TextMemoryExhausted, which the program turns into its fatal stop.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace pindrel {

class TextMemoryExhausted : public std::bad_alloc {
 public:
  explicit TextMemoryExhausted(std::size_t bytes) : bytes_(bytes) {}
  // The size of the block that could not be had: the text's length plus its terminator.
  std::size_t Bytes() const { return bytes_; }
  const char* what() const noexcept override { return "out of memory for a text"; }

 private:
  std::size_t bytes_;
};

// An empty text with room for `length` bytes, obtained in one block.
std::string ReserveText(std::size_t length);

// The pieces joined in order into one new text, measured once and allocated once.
std::string ConcatTexts(std::initializer_list<std::string_view> pieces);

// True for the empty (or absent) text; a text of blanks is not empty.
inline bool IsEmptyText(std::string_view text) {
  return text.empty();
}

// One character of a UTF-8 text: its bytes and, when they are well formed, its code point.
struct TextCharacter {
  std::size_t length;
  std::optional<char32_t> codePoint;
};

// The character at byte `at` of `text` (`at` < text.size()). A byte that starts no well-formed
// character (cut short, overlong, a surrogate or beyond U+10FFFF) is a character of one byte with
// no code point, so that reading goes on at the next byte.
TextCharacter CharacterAt(std::string_view text, std::size_t at);

}  // namespace pindrel
