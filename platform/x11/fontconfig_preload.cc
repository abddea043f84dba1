#include "platform/x11/fontconfig_preload.h"

#include <fontconfig/fontconfig.h>

namespace pindrel::x11 {

FontconfigPreload::FontconfigPreload() : loader_([] { FcInit(); }) {}

void FontconfigPreload::Wait() {
  if (loader_.joinable()) {
    loader_.join();
  }
}

}  // namespace pindrel::x11
