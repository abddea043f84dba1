// The status area, on each expiry of the status timer: the cursor position in 提示标签1 and the
// local date and time in 提示标签2.
#pragma once

#include "platform/platform_ops.h"

namespace pindrel {

// When the cursor position cannot be read, 提示标签1 keeps its last text; the clock still moves.
void StatusTick(PlatformOps& platform);

}  // namespace pindrel
