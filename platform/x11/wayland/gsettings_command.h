// Runs the gsettings tool with an argument vector, no shell in between, and waits for it.
#pragma once

#include <string>
#include <vector>

namespace pindrel::x11 {

// Runs `gsettings ARGUMENTS...`, found on PATH, and keeps what it prints on standard output in
// `output`. False, with an English `error` naming the command and quoting gsettings' own
// message, when it cannot be started, fails or is ended by a signal.
bool RunGsettings(const std::vector<std::string>& arguments, std::string& output,
                  std::string& error);

}  // namespace pindrel::x11
