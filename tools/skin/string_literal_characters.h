// Reads C++ source text for the characters its string literals hold beyond ASCII: the characters
// of the program's texts that a font has to be carried for. Comments, character literals and
// identifiers are passed over, so that a name or a remark in Chinese adds nothing.
#pragma once

#include <set>
#include <string_view>

namespace pindrel::skin_tool {

// The non-ASCII characters inside the double-quoted string literals of `source` (UTF-8), with or
// without an encoding prefix, raw literals included; a \u or \U escape counts as its character.
// Throws std::runtime_error when a literal is not closed on its line or is not valid UTF-8.
std::set<char32_t> NonAsciiCharactersOfStringLiterals(std::string_view source);

}  // namespace pindrel::skin_tool
