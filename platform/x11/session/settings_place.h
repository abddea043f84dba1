// Where the settings file lives on Linux, and the files the program reads and replaces: plain
// POSIX calls, with the replacement made whole and at once (a temporary file of its own in the
// same folder, written, flushed to the disk and renamed over the old one, the folder flushed in
// turn), so that a reader, another copy of the program or a power cut finds the old file or the
// new one, never a mixture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pindrel::x11 {

// $XDG_CONFIG_HOME/pindrel/pindrel.conf, or ~/.config/pindrel/pindrel.conf when that is unset or
// not an absolute path, with ~ the $HOME given (`home`), else the user database's (`userHome`)
// when that one is not absolute either; empty when neither tells a home. Null stands for unset.
std::string SettingsPathFrom(const char* configHome, const char* home, const char* userHome);
// From this process's environment and the user database.
std::string DefaultSettingsPath();

// The bytes of a regular file; none for a path that names no file (`missing`), and for one that
// cannot be read, is no regular file (a folder, a pipe, a device) or is too large to be a
// settings file (`missing` false).
std::optional<std::string> ReadWholeFile(std::string_view path, bool& missing);

// False, with the old file as it was, when any step fails. The file keeps the access rights it
// had (a new one is the user's alone), and a link to the file stays a link: the file it leads to
// is replaced. The file's folder (and its parents) are made when missing, with the user's rights
// only.
bool ReplaceWholeFile(std::string_view path, std::string_view bytes);

}  // namespace pindrel::x11
