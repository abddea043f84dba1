#include "platform/win32/system/text_conversion.h"

#include <array>
#include <climits>

#include "values/text.h"

namespace pindrel {

namespace {

// UTF-8 never takes fewer bytes than UTF-16 takes units, so a text of this many bytes or fewer
// fits in as many units.
constexpr std::size_t kShortTextUnits = 64;

// Reads the text the system keeps for `window` into `buffer`, one unit more than `expected` so that
// a longer text kept shows as one, and compares.
bool KeepsText(HWND window, std::wstring_view expected, wchar_t* buffer, int bufferUnits) {
  const int copied = InternalGetWindowText(window, buffer, bufferUnits);
  return copied >= 0 && std::wstring_view(buffer, static_cast<std::size_t>(copied)) == expected;
}

}  // namespace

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

bool WindowKeepsText(HWND window, std::wstring_view text) {
  if (text.size() <= kShortTextUnits) {
    std::array<wchar_t, kShortTextUnits + 2> kept;
    return KeepsText(window, text, kept.data(), static_cast<int>(kept.size()));
  }
  if (text.size() >= static_cast<std::size_t>(INT_MAX) - 1) {
    return false;
  }
  std::wstring kept(text.size() + 2, L'\0');
  return KeepsText(window, text, kept.data(), static_cast<int>(kept.size()));
}

// A conversion that fails gives an empty text, as WideFromUtf8's does.
void WriteLabelText(HWND window, std::string_view text) {
  if (text.size() > kShortTextUnits) {
    const std::wstring wide = WideFromUtf8(text);
    if (!WindowKeepsText(window, wide)) {
      SetWindowTextW(window, wide.c_str());
    }
    return;
  }
  std::array<wchar_t, kShortTextUnits + 1> wide;
  const int length =
      text.empty() ? 0
                   : MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         wide.data(), static_cast<int>(kShortTextUnits));
  wide[static_cast<std::size_t>(length)] = L'\0';
  if (!WindowKeepsText(window, std::wstring_view(wide.data(), static_cast<std::size_t>(length)))) {
    SetWindowTextW(window, wide.data());
  }
}

std::string WindowTextOf(HWND window) {
  return Utf8FromWide(WideWindowTextOf(window));
}

}  // namespace pindrel
