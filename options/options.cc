// The option table: each option's name, values and help, and how its value is read and written.
#include "options/options.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "options/ascii_words.h"

namespace pindrel {
namespace {

// The largest count and number of seconds an option takes, and the longest press in milliseconds.
constexpr std::uint64_t kLargestCount = std::numeric_limits<std::int32_t>::max();
constexpr std::uint64_t kLongestHoldMs = 60000;
constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint32_t>::max();

constexpr std::string_view kRandomSeed = "random";

template <typename T>
struct Keyword {
  std::string_view name;
  T value;
};

constexpr std::array kQuitKeyScopes = {Keyword<QuitKeyScope>{"desktop", QuitKeyScope::Desktop},
                                       Keyword<QuitKeyScope>{"window", QuitKeyScope::Window}};
constexpr std::array kStartKeyActions = {
    Keyword<StartKeyAction>{"restart", StartKeyAction::Restart},
    Keyword<StartKeyAction>{"toggle", StartKeyAction::Toggle}};
constexpr std::array kButtons = {Keyword<MouseButton>{"primary", MouseButton::Primary},
                                 Keyword<MouseButton>{"secondary", MouseButton::Secondary},
                                 Keyword<MouseButton>{"middle", MouseButton::Middle}};
// The first spelling of each answer is the one written.
constexpr std::array kYesNo = {Keyword<bool>{"yes", true},  Keyword<bool>{"no", false},
                               Keyword<bool>{"true", true}, Keyword<bool>{"false", false},
                               Keyword<bool>{"on", true},   Keyword<bool>{"off", false},
                               Keyword<bool>{"1", true},    Keyword<bool>{"0", false}};

template <auto member, const auto& keywords>
bool ApplyKeyword(Options& options, std::string_view value) {
  for (const auto& keyword : keywords) {
    if (SameWord(value, keyword.name)) {
      options.*member = keyword.value;
      return true;
    }
  }
  return false;
}

template <auto member, const auto& keywords>
std::string KeywordValue(const Options& options) {
  for (const auto& keyword : keywords) {
    if (keyword.value == options.*member) {
      return std::string(keyword.name);
    }
  }
  return {};
}

template <KeyAction action>
bool ApplyKey(Options& options, std::string_view value) {
  const std::optional<KeyChord> chord = ParseKeyChord(value);
  if (!chord) {
    return false;
  }
  options.keys[static_cast<std::size_t>(action)] = *chord;
  return true;
}

template <KeyAction action>
std::string KeyValue(const Options& options) {
  return KeyChordName(options.KeyOf(action));
}

template <std::int32_t Options::*member>
bool ApplyCount(Options& options, std::string_view value) {
  const std::optional<std::uint64_t> count = NumberUpTo(value, kLargestCount);
  if (!count) {
    return false;
  }
  options.*member = static_cast<std::int32_t>(*count);
  return true;
}

template <std::int32_t Options::*member>
std::string CountValue(const Options& options) {
  return std::to_string(options.*member);
}

// "0", "LO-HI", or "MS" alone for a press held exactly that long.
bool ApplyHold(Options& options, std::string_view value) {
  const std::size_t dash = value.find('-');
  const std::optional<std::uint64_t> shortest = NumberUpTo(value.substr(0, dash), kLongestHoldMs);
  const std::optional<std::uint64_t> longest =
      dash == std::string_view::npos ? shortest
                                     : NumberUpTo(value.substr(dash + 1), kLongestHoldMs);
  if (!shortest || !longest || *shortest > *longest) {
    return false;
  }
  options.hold = {static_cast<std::int32_t>(*shortest), static_cast<std::int32_t>(*longest)};
  return true;
}

std::string HoldValue(const Options& options) {
  if (options.hold == HoldRange{}) {
    return "0";
  }
  return std::to_string(options.hold.shortestMs) + "-" + std::to_string(options.hold.longestMs);
}

// A drawn seed keeps the default value beside it, so that every seed has one form.
bool ApplySeed(Options& options, std::string_view value) {
  if (SameWord(value, kRandomSeed)) {
    options.seed = {.fromSystem = true};
    return true;
  }
  const std::optional<std::uint64_t> seed = NumberUpTo(value, kLargestSeed);
  if (!seed) {
    return false;
  }
  options.seed = {.fromSystem = false, .value = static_cast<std::uint32_t>(*seed)};
  return true;
}

std::string SeedValue(const Options& options) {
  return options.seed.fromSystem ? std::string(kRandomSeed) : std::to_string(options.seed.value);
}

struct OptionEntry {
  OptionRow row;
  bool (*apply)(Options&, std::string_view);  // with the value's surrounding blanks gone
  std::string (*value)(const Options&);
};

constexpr std::string_view kKeyValues = "a key such as F7, Ctrl+F9 or Alt+Shift+Q, or none";
constexpr std::string_view kYesNoValues = "yes or no";

constexpr std::array kEntries = {
    OptionEntry{{"top-left-key", kKeyValues, "marks the range's top-left corner at the pointer"},
                ApplyKey<KeyAction::TopLeft>,
                KeyValue<KeyAction::TopLeft>},
    OptionEntry{
        {"bottom-right-key", kKeyValues, "marks the range's bottom-right corner at the pointer"},
        ApplyKey<KeyAction::BottomRight>,
        KeyValue<KeyAction::BottomRight>},
    OptionEntry{{"start-key", kKeyValues, "starts clicking"},
                ApplyKey<KeyAction::Start>,
                KeyValue<KeyAction::Start>},
    OptionEntry{{"hide-key", kKeyValues, "hides the window and shows it again"},
                ApplyKey<KeyAction::Hide>,
                KeyValue<KeyAction::Hide>},
    OptionEntry{{"quit-key", kKeyValues, "ends Pindrel"},
                ApplyKey<KeyAction::Quit>,
                KeyValue<KeyAction::Quit>},
    OptionEntry{{"quit-key-scope", "desktop or window",
                 "whether the quit key acts anywhere or only while Pindrel's window is active"},
                ApplyKeyword<&Options::quitKeyScope, kQuitKeyScopes>,
                KeywordValue<&Options::quitKeyScope, kQuitKeyScopes>},
    OptionEntry{{"start-key-action", "restart or toggle",
                 "while clicking, the start key starts again with a new pause, or stops"},
                ApplyKeyword<&Options::startKeyAction, kStartKeyActions>,
                KeywordValue<&Options::startKeyAction, kStartKeyActions>},
    OptionEntry{{"button", "primary, secondary or middle", "the mouse button that clicks"},
                ApplyKeyword<&Options::button, kButtons>,
                KeywordValue<&Options::button, kButtons>},
    OptionEntry{{"double-click", kYesNoValues, "clicks twice at each point"},
                ApplyKeyword<&Options::doubleClick, kYesNo>,
                KeywordValue<&Options::doubleClick, kYesNo>},
    OptionEntry{{"hold", "0, or LO-HI in milliseconds",
                 "how long each press is held: from LO to HI at random; 0 lets go at once"},
                ApplyHold,
                HoldValue},
    OptionEntry{
        {"stop-after-clicks", "0 (never) or a count", "stops clicking after that many clicks"},
        ApplyCount<&Options::stopAfterClicks>,
        CountValue<&Options::stopAfterClicks>},
    OptionEntry{{"stop-after-seconds", "0 (never) or a number of seconds",
                 "stops clicking that many seconds after it started"},
                ApplyCount<&Options::stopAfterSeconds>,
                CountValue<&Options::stopAfterSeconds>},
    OptionEntry{{"corner-stop", kYesNoValues,
                 "stops clicking when the pointer is pushed into a corner of its monitor"},
                ApplyKeyword<&Options::cornerStop, kYesNo>,
                KeywordValue<&Options::cornerStop, kYesNo>},
    OptionEntry{{"seed", "a number from 0 to 4294967295, or random",
                 "the random generator's first state; random draws a new one at each start"},
                ApplySeed,
                SeedValue},
    OptionEntry{{"remember", kYesNoValues, "brings the six boxes' texts back at the next start"},
                ApplyKeyword<&Options::remember, kYesNo>,
                KeywordValue<&Options::remember, kYesNo>},
    OptionEntry{{"topmost", kYesNoValues, "keeps the window above other windows"},
                ApplyKeyword<&Options::topmost, kYesNo>,
                KeywordValue<&Options::topmost, kYesNo>},
};

constexpr auto kRows = [] {
  std::array<OptionRow, kEntries.size()> rows{};
  std::transform(kEntries.begin(), kEntries.end(), rows.begin(),
                 [](const OptionEntry& entry) { return entry.row; });
  return rows;
}();

const OptionEntry* EntryNamed(std::string_view name) {
  const auto entry = std::find_if(kEntries.begin(), kEntries.end(),
                                  [&](const OptionEntry& e) { return e.row.name == name; });
  return entry == kEntries.end() ? nullptr : &*entry;
}

}  // namespace

std::span<const OptionRow> OptionTable() {
  return kRows;
}

bool ApplyOption(Options& options, std::string_view name, std::string_view value) {
  const OptionEntry* entry = EntryNamed(name);
  return entry != nullptr && entry->apply(options, WithoutBlanks(value));
}

// The keys' options lead the table, in the order of their actions.
static_assert(kEntries[static_cast<std::size_t>(KeyAction::TopLeft)].row.name == "top-left-key" &&
              kEntries[static_cast<std::size_t>(KeyAction::Quit)].row.name == "quit-key");

std::string_view KeyOptionName(KeyAction action) {
  return kEntries[static_cast<std::size_t>(action)].row.name;
}

bool IsOptionName(std::string_view name) {
  return EntryNamed(name) != nullptr;
}

std::string OptionValue(const Options& options, std::string_view name) {
  const OptionEntry* entry = EntryNamed(name);
  return entry == nullptr ? std::string() : entry->value(options);
}

}  // namespace pindrel
