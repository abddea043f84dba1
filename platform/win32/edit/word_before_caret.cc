#include "platform/win32/edit/word_before_caret.h"

#include <algorithm>

namespace pindrel {

namespace {

enum class CharacterKind { Blank, WordPart, Mark };

CharacterKind KindOf(wchar_t character) {
  if (character == L' ' || character == L'\t' || character == 0x3000) {
    return CharacterKind::Blank;
  }
  const bool asciiWordPart = (character >= L'0' && character <= L'9') ||
                             (character >= L'a' && character <= L'z') ||
                             (character >= L'A' && character <= L'Z') || character == L'_';
  if (asciiWordPart || character > 0x7F) {
    return CharacterKind::WordPart;
  }
  return CharacterKind::Mark;
}

}  // namespace

std::size_t WordStartBefore(std::wstring_view text, std::size_t caret) {
  std::size_t start = std::min(caret, text.size());
  while (start > 0 && KindOf(text[start - 1]) == CharacterKind::Blank) {
    --start;
  }
  if (start == 0) {
    return 0;
  }
  const CharacterKind word = KindOf(text[start - 1]);
  while (start > 0 && KindOf(text[start - 1]) == word) {
    --start;
  }
  return start;
}

}  // namespace pindrel
