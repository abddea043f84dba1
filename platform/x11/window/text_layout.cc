#include "platform/x11/window/text_layout.h"

#include <algorithm>

namespace pindrel::x11 {

namespace {

// From here on every code point belongs to the CJK blocks and their punctuation, where a line
// may break between any two characters.
constexpr char32_t kFirstCjkCodePoint = 0x2E80;

enum class TokenKind : std::uint8_t { Blank, Word, Cjk };

struct Token {
  std::size_t begin;
  std::size_t end;
  TokenKind kind;
};

std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) {
    return 4;
  }
  if (lead >= 0xE0) {
    return 3;
  }
  return lead >= 0xC0 ? 2 : 1;
}

char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t length) {
  if (length == 1) {
    return static_cast<unsigned char>(text[at]);
  }
  char32_t value = static_cast<unsigned char>(text[at]) & (0x7F >> length);
  for (std::size_t i = 1; i < length && at + i < text.size(); ++i) {
    value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  }
  return value;
}

TokenKind KindAt(std::string_view text, std::size_t at, std::size_t length) {
  if (text[at] == ' ' || text[at] == '\t') {
    return TokenKind::Blank;
  }
  return CodePointAt(text, at, length) >= kFirstCjkCodePoint ? TokenKind::Cjk : TokenKind::Word;
}

// Blank runs, words, and each Chinese character as a token of its own.
std::vector<Token> Tokenise(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
    const std::size_t end = std::min(at + length, text.size());
    const TokenKind kind = KindAt(text, at, end - at);
    if (!tokens.empty() && tokens.back().kind == kind && kind != TokenKind::Cjk) {
      tokens.back().end = end;
    } else {
      tokens.push_back({at, end, kind});
    }
    at = end;
  }
  return tokens;
}

}  // namespace

std::vector<std::string_view> WrapText(std::string_view text, int width, const TextWidth& measure) {
  std::vector<std::string_view> lines;
  std::size_t lineBegin = 0;
  std::size_t lineEnd = 0;
  bool lineHasText = false;
  for (const Token& token : Tokenise(text)) {
    if (token.kind == TokenKind::Blank) {
      continue;
    }
    if (!lineHasText) {
      lineBegin = token.begin;
      lineEnd = token.end;
      lineHasText = true;
    } else if (measure(text.substr(lineBegin, token.end - lineBegin)) <= width) {
      lineEnd = token.end;
    } else {
      lines.push_back(text.substr(lineBegin, lineEnd - lineBegin));
      lineBegin = token.begin;
      lineEnd = token.end;
    }
  }
  if (lineHasText) {
    lines.push_back(text.substr(lineBegin, lineEnd - lineBegin));
  }
  return lines;
}

[[gnu::hot]] std::int32_t LineLeft(Align align, Rect box, int textWidth) {
  switch (align) {
    case Align::Left:
      return box.x;
    case Align::Right:
      return box.x + box.width - textWidth;
    case Align::Centre:
      return box.x + (box.width - textWidth) / 2;
  }
  return box.x;
}

[[gnu::hot]] std::int32_t CentredBaseline(Rect box, int ascent, int descent) {
  return box.y + (box.height - (ascent + descent)) / 2 + ascent;
}

}  // namespace pindrel::x11
