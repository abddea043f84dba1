#include "platform/x11/startup_loads.h"

#include <fontconfig/fontconfig.h>

namespace pindrel::x11 {

StartupLoads::StartupLoads()
    : fontconfig_(std::async(std::launch::async, [] { FcInit(); })),
      pictures_(std::async(std::launch::async, DecodeSkin)) {}

void StartupLoads::WaitForFontconfig() {
  if (fontconfig_.valid()) {
    fontconfig_.get();
  }
}

std::optional<DecodedSkin> StartupLoads::TakePictures() {
  return pictures_.valid() ? pictures_.get() : std::nullopt;
}

}  // namespace pindrel::x11
