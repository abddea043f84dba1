#include "platform/x11/wayland/gnome_shortcuts.h"

#include <array>

#include "platform/platform_ops.h"
#include "platform/x11/wayland/shortcut_trigger.h"

namespace pindrel::x11 {

namespace {

constexpr std::string_view kPindrelPathPrefix =
    "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/pindrel-";

struct NamedModifier {
  std::uint32_t flag;
  std::string_view name;
};

constexpr std::array kModifiers = {
    NamedModifier{kModControl, "<Control>"},
    NamedModifier{kModAlt, "<Alt>"},
    NamedModifier{kModShift, "<Shift>"},
    NamedModifier{kModWin, "<Super>"},
};

constexpr std::uint32_t kAllModifiers = kModAlt | kModControl | kModShift | kModWin;

bool IsPlainPathCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
         c == '.' || c == '_' || c == '-';
}

// The program as one word of a command that GNOME splits with g_shell_parse_argv: as it is when
// nothing in it is special to a shell, else in single quotes, each quote of its own closed,
// escaped and reopened.
std::string ShellWord(std::string_view program) {
  bool plain = !program.empty();
  for (const char c : program) {
    plain = plain && IsPlainPathCharacter(c);
  }
  if (plain) {
    return std::string(program);
  }
  std::string word("'");
  for (const char c : program) {
    if (c == '\'') {
      word.append("'\\''");
    } else {
      word.push_back(c);
    }
  }
  word.push_back('\'');
  return word;
}

}  // namespace

std::optional<std::string> GtkAccelerator(std::uint32_t modifiers, std::uint32_t key) {
  if ((modifiers & ~kAllModifiers) != 0) {
    return std::nullopt;
  }
  std::optional<std::string> name = KeysymName(key);
  if (!name) {
    return std::nullopt;
  }
  std::string accelerator;
  for (const NamedModifier& modifier : kModifiers) {
    if ((modifiers & modifier.flag) != 0) {
      accelerator.append(modifier.name);
    }
  }
  return accelerator.append(*name);
}

std::vector<GnomeShortcut> PindrelShortcuts(const std::vector<KeyChord>& keys,
                                            std::string_view program) {
  std::vector<GnomeShortcut> shortcuts;
  for (const KeyChord& chord : keys) {
    std::optional<std::string> binding = GtkAccelerator(chord.modifiers, chord.key);
    if (!binding) {
      continue;
    }
    const std::string chordName = KeyChordName(chord);
    GnomeShortcut shortcut;
    shortcut.path =
        std::string(kPindrelPathPrefix).append(std::to_string(shortcuts.size() + 1)).append("/");
    shortcut.name = std::string("Pindrel ").append(chordName);
    shortcut.command = ShellWord(program).append(" --key=").append(chordName);
    shortcut.binding = std::move(*binding);
    shortcuts.push_back(std::move(shortcut));
  }
  return shortcuts;
}

bool IsPindrelPath(std::string_view path) {
  return path.starts_with(kPindrelPathPrefix);
}

std::vector<std::string> WithoutPindrelPaths(const std::vector<std::string>& paths) {
  std::vector<std::string> kept;
  for (const std::string& path : paths) {
    if (!IsPindrelPath(path)) {
      kept.push_back(path);
    }
  }
  return kept;
}

}  // namespace pindrel::x11
