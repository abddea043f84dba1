// The commands through which a desktop that gives programs no global keys (GNOME) still gets
// Pindrel's keys to work in every window, run instead of the program:
//
//   pindrel --key=KEY                 hands KEY (a global key's name, such as F9 or Ctrl+F7) to
//                                     the copy of Pindrel that runs, which acts on it
//   pindrel --gnome-shortcuts=add     makes GNOME custom shortcuts of the running copy's global
//                                     keys, each running `pindrel --key=KEY`
//   pindrel --gnome-shortcuts=remove  removes them again, leaving the user's own shortcuts
//
// Each says what went wrong on stderr and ends with status 1, or ends with 0.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace pindrel::x11 {

// The exit status of the command `arguments` make, or none when they make none of these.
std::optional<int> RunDesktopKeyCommand(const std::vector<std::string_view>& arguments);

}  // namespace pindrel::x11
