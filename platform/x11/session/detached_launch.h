// Starts another program that runs on by itself: the program is looked up on PATH and gets its
// one argument as it is, with no shell in between. It is started from a short-lived child that
// is waited for at once, so the started program is never this process's child and leaves no
// zombie behind however long it runs.
#pragma once

#include <string_view>

namespace pindrel::x11 {

// False when the program cannot be started (not found, not executable, no process to spare).
bool LaunchDetached(const char* program, std::string_view argument);

}  // namespace pindrel::x11
