// A text of a few dozen bytes built in place from pieces and numbers, with no heap: the status
// line's two texts are made ten times a second, and most ticks find them unchanged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pindrel {

class ShortText {
 public:
  static constexpr std::size_t kCapacity = 64;

  // A piece or a number that does not fit in the room left is left out whole.
  void Append(std::string_view piece);
  void AppendNumber(std::int32_t value);

  std::string_view View() const { return {bytes_.data(), used_}; }
  // The text as a new string, for keeping.
  std::string ToText() const;

 private:
  std::array<char, kCapacity> bytes_;
  std::size_t used_ = 0;
};

}  // namespace pindrel
