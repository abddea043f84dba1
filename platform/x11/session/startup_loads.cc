#include "platform/x11/session/startup_loads.h"

#include <fontconfig/fontconfig.h>

namespace pindrel::x11 {

StartupLoads::StartupLoads()
    : fontconfig_(std::async(std::launch::async, [] { FcInit(); })),
      decoded_(std::async(std::launch::async, DecodeSkin)) {}

void StartupLoads::WaitForFontconfig() {
  if (fontconfig_.valid()) {
    fontconfig_.get();
  }
}

void StartupLoads::UseScale(Scale scale) {
  if (!scale.IsOne()) {
    drawn_ = std::async(std::launch::async, DrawSkin, scale);
  }
}

std::optional<DecodedSkin> StartupLoads::TakePictures() {
  if (drawn_.valid()) {
    // Dropping the decoding waits for it to end and frees what it decoded.
    decoded_ = {};
    return drawn_.get();
  }
  return decoded_.valid() ? decoded_.get() : std::nullopt;
}

}  // namespace pindrel::x11
