// What a program this one starts gets of its signals: none blocked, and the default handling of
// those that end or concern a process. This process blocks the quit signals to read them from a
// descriptor, and what it starts must not inherit that.
#pragma once

#include <spawn.h>

namespace pindrel::x11 {

// Sets `attributes` (initialised) so; false when the system refuses.
bool ResetSignalsForChild(posix_spawnattr_t& attributes);

}  // namespace pindrel::x11
