// The characters the program's own texts are drawn from: those its string literals hold, found by
// reading the sources of the program's portable core and of its X11 desktop program.
#pragma once

#include <filesystem>
#include <set>

namespace pindrel::skin_tool {

// Every character beyond ASCII of a string literal in the *.cc and *.h files of the program's
// folders under `repository` (the printable ASCII characters, of which any key's name or number
// the user types is made, are carried with the key names' outlines). Throws std::runtime_error
// when a folder is missing or a source cannot be read or has a malformed literal.
std::set<char32_t> ProgramTextCharacters(const std::filesystem::path& repository);

}  // namespace pindrel::skin_tool
