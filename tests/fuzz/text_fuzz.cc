// Feeds arbitrary bytes to the text conversions. Besides crashes and undefined behaviour it
// checks what must hold for any input: joining keeps every byte in order, a number's own text
// reads back as the number whatever non-digit follows it, and reading never depends on anything
// after the first character that ends the number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "values/number_text.h"
#include "values/text.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool StartsWithDigitOrFullWidthDigit(std::string_view text) {
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
    return true;
  }
  // ０ to ９ are EF BC 90 to EF BC 99.
  return text.size() >= 3 && text.substr(0, 2) == "\xEF\xBC" &&
         static_cast<unsigned char>(text[2]) >= 0x90 && static_cast<unsigned char>(text[2]) <= 0x99;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  const std::string_view head = bytes.substr(0, cut);
  const std::string_view tail = bytes.substr(cut);

  const std::string joined = pindrel::ConcatTexts({head, tail, head});
  Check(joined.size() == 2 * head.size() + tail.size());
  Check(std::string_view(joined).substr(0, cut) == head);
  Check(std::string_view(joined).substr(cut, tail.size()) == tail);

  const std::int32_t read = pindrel::TextToInt(bytes);

  std::int32_t value = 0;
  if (size >= sizeof(value)) {
    std::memcpy(&value, data, sizeof(value));
  }
  const std::string number = pindrel::IntToText(value);
  Check(pindrel::TextToInt(number) == value);
  if (!StartsWithDigitOrFullWidthDigit(tail)) {
    Check(pindrel::TextToInt(pindrel::ConcatTexts({number, tail})) == value);
  }
  Check(pindrel::TextToInt(pindrel::ConcatTexts({"  ", bytes})) == read);
  return 0;
}
