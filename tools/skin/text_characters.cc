#include "tools/skin/text_characters.h"

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/skin/string_literal_characters.h"

namespace pindrel::skin_tool {
namespace {

// The folders whose texts the X11 program shows; the tests' texts and the Windows program's (which
// draws with the system's fonts) are left out.
constexpr std::array<std::string_view, 8> kProgramFolders = {
    "app", "ui", "values", "options", "hotkeys", "clicker", "status", "platform/x11"};

bool IsSource(const std::filesystem::path& file) {
  return file.extension() == ".cc" || file.extension() == ".h";
}

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::set<char32_t> ProgramTextCharacters(const std::filesystem::path& repository) {
  std::set<char32_t> characters;
  for (const std::string_view folder : kProgramFolders) {
    const std::filesystem::path root = repository / folder;
    if (!std::filesystem::is_directory(root)) {
      throw std::runtime_error("no program sources in " + root.string());
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) {
        continue;
      }
      try {
        characters.merge(NonAsciiCharactersOfStringLiterals(ReadWhole(entry.path())));
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(entry.path().string() + ": " + error.what());
      }
    }
  }
  return characters;
}

}  // namespace pindrel::skin_tool
