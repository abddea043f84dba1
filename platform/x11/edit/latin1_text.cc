#include "platform/x11/edit/latin1_text.h"

namespace pindrel::x11 {

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToLatin1(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const bool latin1 = length == 2 && lead <= 0xC3 && i + 1 < utf8.size();
    out += latin1 ? static_cast<char>(((lead & 0x03) << 6) |
                                      (static_cast<unsigned char>(utf8[i + 1]) & 0x3F))
                  : '?';
    i += length;
  }
  return out;
}

}  // namespace pindrel::x11
