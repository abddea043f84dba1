// The start of clicking (F9 or the start button): a click period drawn between the two interval
// bounds the user typed becomes the period of the click timer; a period of 0 stops the clicking.
#pragma once

#include "clicker/timer_control.h"
#include "values/random_source.h"

namespace pindrel {

void StartClicking(PlatformOps& platform, RandomSource& random, TimerControl& clickTimer);

}  // namespace pindrel
