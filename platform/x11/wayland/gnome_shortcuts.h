// GNOME's custom keyboard shortcuts that hand Pindrel's keys to the running copy. GNOME gives no
// program global keys on Wayland, but its settings daemon runs a command for each custom shortcut
// listed in org.gnome.settings-daemon.plugins.media-keys custom-keybindings; Pindrel adds one
// per key, running `pindrel --key=CHORD`, under paths of its own (".../pindrel-N/") so that it
// can find and remove them again without touching the user's own shortcuts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "options/key_chord.h"

namespace pindrel::x11 {

// The binding GNOME stores for a chord of kMod* flags and a virtual-key code: its modifiers as
// <Control>, <Alt>, <Shift>, <Super>, then the key's keysym name ("<Control><Shift>F9", "Escape");
// none for a key without a name or a modifier flag beyond the four.
std::optional<std::string> GtkAccelerator(std::uint32_t modifiers, std::uint32_t key);

struct GnomeShortcut {
  std::string path;     // the relocatable settings path, ending in "/"
  std::string name;     // shown in GNOME's keyboard settings
  std::string command;  // split by GNOME as a shell would, run with no shell
  std::string binding;  // a GtkAccelerator
  friend bool operator==(const GnomeShortcut&, const GnomeShortcut&) = default;
};

// One shortcut for each key that has a binding, in order, at ".../pindrel-1/", ".../pindrel-2/"
// and on, each running `program --key=CHORD`.
std::vector<GnomeShortcut> PindrelShortcuts(const std::vector<KeyChord>& keys,
                                            std::string_view program);

// Whether a custom-keybindings path is one of Pindrel's.
bool IsPindrelPath(std::string_view path);

// The paths of a custom-keybindings list that are not Pindrel's, in their order.
std::vector<std::string> WithoutPindrelPaths(const std::vector<std::string>& paths);

// Lists Pindrel's shortcuts for `keys` after the user's own through the gsettings tool, replacing
// any Pindrel listed before. False, with an English `error`, when gsettings is missing, fails or
// prints what it should not.
bool AddGnomeShortcuts(const std::vector<KeyChord>& keys, std::string_view program,
                       std::string& error);

// Whether the list holds any shortcut of Pindrel's; false too when gsettings cannot tell.
bool HasGnomeShortcuts();

// Takes Pindrel's shortcuts out of the list and resets their settings, leaving the user's own.
bool RemoveGnomeShortcuts(std::string& error);

}  // namespace pindrel::x11
