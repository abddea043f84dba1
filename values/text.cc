#include "values/text.h"

#include <stdexcept>

namespace pindrel {

std::string ReserveText(std::size_t length) {
  std::string text;
  try {
    text.reserve(length);
  } catch (const std::bad_alloc&) {
    throw TextMemoryExhausted(length + 1);
  } catch (const std::length_error&) {
    throw TextMemoryExhausted(length + 1);
  }
  return text;
}

std::string ConcatTexts(std::initializer_list<std::string_view> pieces) {
  std::size_t length = 0;
  for (std::string_view piece : pieces) {
    length += piece.size();
  }
  std::string joined = ReserveText(length);
  for (std::string_view piece : pieces) {
    joined.append(piece);
  }
  return joined;
}

}  // namespace pindrel
