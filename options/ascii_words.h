// The plain ASCII word and number handling that option values and key names share: letter case,
// blanks and digits count as the ASCII rules say, never as the user's locale does (a Turkish 'i'
// must not change what a value means).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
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

// A number of plain decimal digits, no sign and no blanks, up to `largest`; none otherwise.
constexpr std::optional<std::uint64_t> NumberUpTo(std::string_view digits, std::uint64_t largest) {
  if (digits.empty()) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') {
      return std::nullopt;
    }
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    if (value > largest) {
      return std::nullopt;
    }
  }
  return value;
}

}  // namespace pindrel
