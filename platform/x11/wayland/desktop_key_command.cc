#include "platform/x11/wayland/desktop_key_command.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "options/key_chord.h"
#include "platform/x11/wayland/gnome_shortcuts.h"
#include "platform/x11/wayland/key_handoff.h"

namespace pindrel::x11 {

namespace {

constexpr int kFailed = 1;

int Fail(std::string_view what, std::string_view why) {
  std::fprintf(stderr, "pindrel: %.*s: %.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(why.size()), why.data());
  return kFailed;
}

// The program's own path, for the shortcuts' commands.
std::string OwnPath() {
  std::array<char, 4096> path = {};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : "pindrel";
}

int HandOver(std::string_view key) {
  std::string error;
  if (!AskRunningCopy("PressKey", std::string(key), error)) {
    return Fail(std::string("--key=").append(key), error);
  }
  return 0;
}

int AddShortcuts() {
  std::string error;
  const std::optional<std::string> names = AskRunningCopy("Keys", std::nullopt, error);
  if (!names) {
    return Fail("--gnome-shortcuts=add",
                error + " (start Pindrel first: its keys are made shortcuts)");
  }
  std::vector<KeyChord> keys;
  for (std::size_t start = 0; start < names->size();) {
    const std::size_t end = std::min(names->find('\n', start), names->size());
    if (const std::optional<KeyChord> chord = ParseKeyChord(names->substr(start, end - start))) {
      keys.push_back(*chord);
    }
    start = end + 1;
  }
  if (!AddGnomeShortcuts(keys, OwnPath(), error)) {
    return Fail("--gnome-shortcuts=add", error);
  }
  return 0;
}

int RemoveShortcuts() {
  std::string error;
  if (!RemoveGnomeShortcuts(error)) {
    return Fail("--gnome-shortcuts=remove", error);
  }
  return 0;
}

}  // namespace

std::optional<int> RunDesktopKeyCommand(const std::vector<std::string_view>& arguments) {
  if (arguments.size() != 1) {
    return std::nullopt;
  }
  const std::string_view argument = arguments.front();
  constexpr std::string_view kKey = "--key=";
  if (argument.starts_with(kKey)) {
    return HandOver(argument.substr(kKey.size()));
  }
  if (argument == "--gnome-shortcuts=add") {
    return AddShortcuts();
  }
  if (argument == "--gnome-shortcuts=remove") {
    return RemoveShortcuts();
  }
  return std::nullopt;
}

}  // namespace pindrel::x11
