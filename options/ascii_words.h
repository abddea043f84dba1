// The plain ASCII word handling that option values and key names share: letter case and blanks
// count as the ASCII rules say, never as the user's locale does (a Turkish 'i' must not change
// what a value means).
#pragma once

#include <algorithm>
#include <string_view>

namespace pindrel {

constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether the two are the same word in any letter case.
constexpr bool SameWord(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// `text` without the spaces and tabs around it.
constexpr std::string_view WithoutBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace pindrel
