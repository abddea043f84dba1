#include "platform/x11/session/startup_loads.h"

namespace pindrel::x11 {

StartupLoads::StartupLoads() : decoded_(std::async(std::launch::async, DecodeSkin)) {}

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
