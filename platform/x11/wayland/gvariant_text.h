// GVariant's text format for the two types GNOME's keyboard shortcut settings use: a string
// ('F9', "it's") and a list of strings (['/a/', '/b/'], or @as [] when empty), as `gsettings get`
// prints them and `gsettings set` reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pindrel::x11 {

// The string a single- or double-quoted literal holds, its escapes (\' \" \\ \n \t \r \a \b \f
// \v \uXXXX \UXXXXXXXX) resolved; none for anything else, surrounding white space aside.
std::optional<std::string> ParseString(std::string_view gvariantText);

// The strings of a list of such literals ("['/a/', \"/b/\"]", "[]", "@as []"); none for
// anything else, surrounding white space aside.
std::optional<std::vector<std::string>> ParseStringList(std::string_view gvariantText);

// A single-quoted literal of `text`, with the quote, the backslash and control characters
// escaped; other bytes as they are.
std::string GVariantString(std::string_view text);

// A list of such literals ("['a', 'b']"), or "@as []" for none, which keeps its type.
std::string GVariantStringList(const std::vector<std::string>& texts);

}  // namespace pindrel::x11
