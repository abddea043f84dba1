#include "values/short_text.h"

#include <algorithm>
#include <charconv>

#include "values/text.h"

namespace pindrel {

[[gnu::hot]] void ShortText::Append(std::string_view piece) {
  if (piece.size() <= kCapacity - used_) {
    std::copy_n(piece.data(), piece.size(), bytes_.data() + used_);
    used_ += piece.size();
  }
}

[[gnu::hot]] void ShortText::AppendNumber(std::int32_t value) {
  const auto result = std::to_chars(bytes_.data() + used_, bytes_.data() + kCapacity, value);
  if (result.ec == std::errc{}) {
    used_ = static_cast<std::size_t>(result.ptr - bytes_.data());
  }
}

std::string ShortText::ToText() const {
  std::string text = ReserveText(used_);
  text.assign(View());
  return text;
}

}  // namespace pindrel
