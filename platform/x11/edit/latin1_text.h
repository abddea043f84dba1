// The STRING type of X selections holds Latin-1; the program's texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace pindrel::x11 {

std::string Latin1ToUtf8(std::string_view latin1);
// Each character beyond Latin-1 becomes '?'.
std::string Utf8ToLatin1(std::string_view utf8);

}  // namespace pindrel::x11
