#include "platform/x11/session/text_locale.h"

#include <X11/Xlib.h>

#include <clocale>

namespace pindrel::x11 {

namespace {

constexpr const char* kFallback = "C.UTF-8";

}  // namespace

void ChooseTextLocale() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) {
    std::setlocale(LC_CTYPE, kFallback);
  }
}

void KeepALocaleXlibSupports() {
  if (!XSupportsLocale()) {
    std::setlocale(LC_CTYPE, kFallback);
  }
}

}  // namespace pindrel::x11
