// A key press that fires one of the program's keys: the window its hotkey message goes to, and
// the identifier the message carries.
#pragma once

#include <cstdint>

#include "platform/platform_ops.h"

namespace pindrel::x11 {

struct FiredHotkey {
  WindowHandle owner;
  std::int32_t identifier;
};

}  // namespace pindrel::x11
