// Adding and removing Pindrel's GNOME shortcuts through the gsettings tool, which writes to
// whatever settings backend the session uses (dconf on a GNOME desktop).
#include "platform/x11/wayland/gnome_shortcuts.h"

#include <algorithm>
#include <utility>

#include "platform/x11/wayland/gsettings_command.h"
#include "platform/x11/wayland/gvariant_text.h"

namespace pindrel::x11 {

namespace {

constexpr std::string_view kListSchema = "org.gnome.settings-daemon.plugins.media-keys";
constexpr std::string_view kListKey = "custom-keybindings";
constexpr std::string_view kShortcutSchema =
    "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";

std::string ShortcutSettings(std::string_view path) {
  return std::string(kShortcutSchema).append(":").append(path);
}

std::optional<std::vector<std::string>> ReadList(std::string& error) {
  std::string output;
  if (!RunGsettings({"get", std::string(kListSchema), std::string(kListKey)}, output, error)) {
    return std::nullopt;
  }
  std::optional<std::vector<std::string>> paths = ParseStringList(output);
  if (!paths) {
    error = std::string("gsettings printed no list of custom keyboard shortcuts but: ")
                .append(output.substr(0, 200));
  }
  return paths;
}

bool WriteList(const std::vector<std::string>& paths, std::string& error) {
  std::string output;
  return RunGsettings(
      {"set", std::string(kListSchema), std::string(kListKey), GVariantStringList(paths)}, output,
      error);
}

bool WriteShortcut(const GnomeShortcut& shortcut, std::string& error) {
  const std::string settings = ShortcutSettings(shortcut.path);
  const std::pair<const char*, const std::string*> keys[] = {
      {"name", &shortcut.name}, {"command", &shortcut.command}, {"binding", &shortcut.binding}};
  std::string output;
  for (const auto& [key, value] : keys) {
    if (!RunGsettings({"set", settings, key, GVariantString(*value)}, output, error)) {
      return false;
    }
  }
  return true;
}

// Resets the settings of each Pindrel path in `paths` that `kept` does not hold.
bool ResetPindrelPaths(const std::vector<std::string>& paths, const std::vector<std::string>& kept,
                       std::string& error) {
  std::string output;
  for (const std::string& path : paths) {
    if (IsPindrelPath(path) && std::find(kept.begin(), kept.end(), path) == kept.end() &&
        !RunGsettings({"reset-recursively", ShortcutSettings(path)}, output, error)) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Each shortcut's keys are written before the list names it, so that the settings daemon never
// sees a listed shortcut without its command.
bool AddGnomeShortcuts(const std::vector<KeyChord>& keys, std::string_view program,
                       std::string& error) {
  const std::optional<std::vector<std::string>> listed = ReadList(error);
  if (!listed) {
    return false;
  }
  std::vector<std::string> paths = WithoutPindrelPaths(*listed);
  for (const GnomeShortcut& shortcut : PindrelShortcuts(keys, program)) {
    if (!WriteShortcut(shortcut, error)) {
      return false;
    }
    paths.push_back(shortcut.path);
  }
  return WriteList(paths, error) && ResetPindrelPaths(*listed, paths, error);
}

bool HasGnomeShortcuts() {
  std::string error;
  const std::optional<std::vector<std::string>> listed = ReadList(error);
  return listed && std::any_of(listed->begin(), listed->end(),
                               [](const std::string& path) { return IsPindrelPath(path); });
}

bool RemoveGnomeShortcuts(std::string& error) {
  const std::optional<std::vector<std::string>> listed = ReadList(error);
  if (!listed) {
    return false;
  }
  const std::vector<std::string> paths = WithoutPindrelPaths(*listed);
  return WriteList(paths, error) && ResetPindrelPaths(*listed, paths, error);
}

}  // namespace pindrel::x11
