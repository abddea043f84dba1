// One automatic click, on each expiry of the click timer: at a random point of the captured range
// when all four range fields hold text, otherwise at the cursor, saying so in the status line.
#pragma once

#include <optional>

#include "platform/platform_ops.h"
#include "values/random_source.h"

namespace pindrel {

void ClickTick(PlatformOps& platform, RandomSource& random);
// The same click made as `style` says. Returns where it was made; none when no click was made.
std::optional<Point> ClickTick(PlatformOps& platform, RandomSource& random,
                               const ClickStyle& style);

// A value between `first` and `second`, given in either order, both included: the smaller plus a
// draw from 0 to their difference, so at most 32767 above the smaller. Negative bounds count as
// they are, so a range left of or above the primary screen is clicked inside too.
std::int32_t DrawAxis(RandomSource& random, std::int32_t first, std::int32_t second);

}  // namespace pindrel
