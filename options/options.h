// The choices a user can make beyond the program's fixed behaviour: its keys, the button, the
// press, when clicking stops, the seed, what is remembered and whether the window stays on top.
// The defaults are the program as it always was; an option changes nothing until it is chosen.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "options/key_chord.h"

namespace pindrel {

// The five actions a key can run, in the order their keys are registered.
enum class KeyAction : std::uint8_t { TopLeft, BottomRight, Start, Hide, Quit };
inline constexpr std::size_t kKeyActionCount = 5;

enum class QuitKeyScope : std::uint8_t { Desktop, Window };
enum class StartKeyAction : std::uint8_t { Restart, Toggle };

// How long each press is held, drawn from `shortestMs` to `longestMs`; 0 to 0 releases at once.
struct HoldRange {
  std::int32_t shortestMs = 0;
  std::int32_t longestMs = 0;
  friend bool operator==(const HoldRange&, const HoldRange&) = default;
};

// The generator's seed: a fixed value, or a new one from the system's random source at each start.
struct SeedChoice {
  bool fromSystem = false;
  std::uint32_t value = 1;
  friend bool operator==(const SeedChoice&, const SeedChoice&) = default;
};

struct Options {
  std::array<KeyChord, kKeyActionCount> keys = {KeyChord{0, vk::kF7}, KeyChord{0, vk::kF8},
                                                KeyChord{0, vk::kF9}, KeyChord{0, vk::kF4},
                                                KeyChord{0, vk::kEscape}};
  QuitKeyScope quitKeyScope = QuitKeyScope::Desktop;
  StartKeyAction startKeyAction = StartKeyAction::Restart;
  MouseButton button = MouseButton::Primary;
  bool doubleClick = false;
  HoldRange hold;
  std::int32_t stopAfterClicks = 0;   // 0: never
  std::int32_t stopAfterSeconds = 0;  // 0: never
  bool cornerStop = false;
  SeedChoice seed;
  bool remember = false;
  bool topmost = false;

  const KeyChord& KeyOf(KeyAction action) const { return keys[static_cast<std::size_t>(action)]; }
  friend bool operator==(const Options&, const Options&) = default;
};

// One row of the option table: the option's name (in the file and on the command line), the
// values it takes as the help shows them, and a line of help.
struct OptionRow {
  std::string_view name;
  std::string_view values;
  std::string_view help;
};

// Every option, in the order the help and a new settings file list them.
std::span<const OptionRow> OptionTable();

// Sets the option `name` from `value` (surrounding blanks ignored). False, leaving `options`
// as it was, when no option has that name or the value is not one it takes.
bool ApplyOption(Options& options, std::string_view name, std::string_view value);
bool IsOptionName(std::string_view name);

// The name of the option that holds the key of `action` ("start-key").
std::string_view KeyOptionName(KeyAction action);

// The value of option `name` as ApplyOption reads it back; empty for a name that is no option.
std::string OptionValue(const Options& options, std::string_view name);

}  // namespace pindrel
