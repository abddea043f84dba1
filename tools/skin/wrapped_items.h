// Writes the body of a generated array, as many items to a line as the project's line width allows,
// so that the generated sources read like hand-written ones.
#pragma once

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

namespace pindrel::skin_tool {

inline constexpr std::size_t kGeneratedLineWidth = 100;

// Writes each of `items` with `write`, indented and followed by a comma.
template <typename Items, typename Write>
void WriteWrapped(std::ostream& out, const Items& items, Write write) {
  std::string line = " ";
  for (const auto& item : items) {
    std::ostringstream text;
    write(text, item);
    const std::string piece = " " + text.str() + ",";
    if (line.size() + piece.size() > kGeneratedLineWidth) {
      out << line << '\n';
      line = " ";
    }
    line += piece;
  }
  out << line << '\n';
}

}  // namespace pindrel::skin_tool
