#include "platform/win32/system/text_conversion.h"

#include <climits>

#include "values/text.h"

namespace pindrel {

std::wstring WideFromUtf8(std::string_view text) {
  if (text.empty()) {
    return {};
  }
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) {
    return {};
  }
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8 = ReserveText(static_cast<std::size_t>(length));
  utf8.resize(static_cast<std::size_t>(length));
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::wstring WideWindowTextOf(HWND window) {
  std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int copied = GetWindowTextW(window, wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(copied));
  return wide;
}

// One unit more than `text` is read, so that a longer text kept shows as one.
bool WindowKeepsText(HWND window, std::wstring_view text) {
  if (text.size() >= static_cast<std::size_t>(INT_MAX) - 1) {
    return false;
  }
  std::wstring kept(text.size() + 2, L'\0');
  const int copied = InternalGetWindowText(window, kept.data(), static_cast<int>(kept.size()));
  return copied >= 0 && std::wstring_view(kept.data(), static_cast<std::size_t>(copied)) == text;
}

std::string WindowTextOf(HWND window) {
  return Utf8FromWide(WideWindowTextOf(window));
}

}  // namespace pindrel
