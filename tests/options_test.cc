#include "options/options.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pindrel {
namespace {

struct DefaultCase {
  std::string_view name;
  std::string_view value;
};

// Every option, in the table's order, with the value the program had before there were options.
const std::vector<DefaultCase> kDefaults = {
    {"top-left-key", "F7"},
    {"bottom-right-key", "F8"},
    {"start-key", "F9"},
    {"hide-key", "F4"},
    {"quit-key", "Esc"},
    {"quit-key-scope", "desktop"},
    {"start-key-action", "restart"},
    {"button", "primary"},
    {"double-click", "no"},
    {"hold", "0"},
    {"stop-after-clicks", "0"},
    {"stop-after-seconds", "0"},
    {"corner-stop", "no"},
    {"seed", "1"},
    {"remember", "no"},
    {"topmost", "no"},
};

TEST(OptionTableTest, ListsEveryOptionOnceWithItsValuesAndHelpAndDefault) {
  const std::span<const OptionRow> table = OptionTable();
  ASSERT_EQ(table.size(), kDefaults.size());
  std::set<std::string_view> names;
  for (std::size_t index = 0; index < table.size(); ++index) {
    const OptionRow& row = table[index];
    EXPECT_EQ(row.name, kDefaults[index].name);
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_TRUE(IsOptionName(row.name)) << row.name;
    EXPECT_FALSE(row.values.empty()) << row.name;
    EXPECT_FALSE(row.help.empty()) << row.name;
    EXPECT_EQ(row.help.find('\n'), std::string_view::npos) << row.name;
    EXPECT_EQ(OptionValue(Options{}, row.name), kDefaults[index].value) << row.name;
  }
}

TEST(OptionTableTest, KnowsNoOtherName) {
  for (const std::string_view name :
       {"", "Hold", "HOLD", " hold", "hold ", "--hold", "config", "help", "range-left", "key"}) {
    Options options;
    EXPECT_FALSE(IsOptionName(name)) << name;
    EXPECT_FALSE(ApplyOption(options, name, "0")) << name;
    EXPECT_EQ(options, Options{}) << name;
    EXPECT_EQ(OptionValue(options, name), "") << name;
  }
}

struct ValueCase {
  std::string_view name;
  std::string_view value;
  std::string_view written;  // as OptionValue writes it back
};

const std::vector<ValueCase> kAccepted = {
    {"top-left-key", "Ctrl+F9", "Ctrl+F9"},
    {"bottom-right-key", "alt+shift+q", "Alt+Shift+Q"},
    {"start-key", "Pause", "Pause"},
    {"hide-key", "none", "none"},
    {"quit-key", "  win+escape\t", "Win+Esc"},
    {"quit-key-scope", "window", "window"},
    {"quit-key-scope", "DESKTOP", "desktop"},
    {"start-key-action", "Toggle", "toggle"},
    {"start-key-action", "restart", "restart"},
    {"button", "secondary", "secondary"},
    {"button", "Middle", "middle"},
    {"button", "primary", "primary"},
    {"double-click", "yes", "yes"},
    {"double-click", "TRUE", "yes"},
    {"double-click", "on", "yes"},
    {"double-click", "1", "yes"},
    {"double-click", "No", "no"},
    {"double-click", "false", "no"},
    {"double-click", "OFF", "no"},
    {"double-click", "0", "no"},
    {"hold", "0", "0"},
    {"hold", "0-0", "0"},
    {"hold", "50", "50-50"},
    {"hold", "50-80", "50-80"},
    {"hold", "0-60000", "0-60000"},
    {"hold", "60000", "60000-60000"},
    {"hold", "007-010", "7-10"},
    {"hold", " 20-30 ", "20-30"},
    {"stop-after-clicks", "0", "0"},
    {"stop-after-clicks", "100", "100"},
    {"stop-after-clicks", "2147483647", "2147483647"},
    {"stop-after-clicks", "00000000000000000012", "12"},
    {"stop-after-seconds", "3600", "3600"},
    {"stop-after-seconds", "2147483647", "2147483647"},
    {"corner-stop", "yes", "yes"},
    {"seed", "0", "0"},
    {"seed", "1", "1"},
    {"seed", "4294967295", "4294967295"},
    {"seed", "Random", "random"},
    {"remember", "on", "yes"},
    {"topmost", "true", "yes"},
};

TEST(ApplyOptionTest, TakesEachValueAndWritesItBackInOneForm) {
  for (const ValueCase& testCase : kAccepted) {
    const std::string shown = std::string(testCase.name) + " = " + std::string(testCase.value);
    Options options;
    ASSERT_TRUE(ApplyOption(options, testCase.name, testCase.value)) << shown;
    EXPECT_EQ(OptionValue(options, testCase.name), testCase.written) << shown;
    // The written value reads back as the same options, and writes itself again.
    Options again;
    ASSERT_TRUE(ApplyOption(again, testCase.name, testCase.written)) << shown;
    EXPECT_EQ(again, options) << shown;
    EXPECT_EQ(OptionValue(again, testCase.name), testCase.written) << shown;
  }
}

TEST(ApplyOptionTest, SetsTheOptionsFields) {
  Options options;
  ASSERT_TRUE(ApplyOption(options, "start-key", "Ctrl+F9"));
  ASSERT_TRUE(ApplyOption(options, "quit-key-scope", "window"));
  ASSERT_TRUE(ApplyOption(options, "start-key-action", "toggle"));
  ASSERT_TRUE(ApplyOption(options, "button", "middle"));
  ASSERT_TRUE(ApplyOption(options, "double-click", "yes"));
  ASSERT_TRUE(ApplyOption(options, "hold", "50-80"));
  ASSERT_TRUE(ApplyOption(options, "stop-after-clicks", "100"));
  ASSERT_TRUE(ApplyOption(options, "stop-after-seconds", "60"));
  ASSERT_TRUE(ApplyOption(options, "corner-stop", "yes"));
  ASSERT_TRUE(ApplyOption(options, "seed", "12345"));
  ASSERT_TRUE(ApplyOption(options, "remember", "yes"));
  ASSERT_TRUE(ApplyOption(options, "topmost", "yes"));
  EXPECT_EQ(options.KeyOf(KeyAction::Start), (KeyChord{kModControl, vk::kF9}));
  EXPECT_EQ(options.KeyOf(KeyAction::TopLeft), (KeyChord{0, vk::kF7}));
  EXPECT_EQ(options.quitKeyScope, QuitKeyScope::Window);
  EXPECT_EQ(options.startKeyAction, StartKeyAction::Toggle);
  EXPECT_EQ(options.button, MouseButton::Middle);
  EXPECT_TRUE(options.doubleClick);
  EXPECT_EQ(options.hold, (HoldRange{50, 80}));
  EXPECT_EQ(options.stopAfterClicks, 100);
  EXPECT_EQ(options.stopAfterSeconds, 60);
  EXPECT_TRUE(options.cornerStop);
  EXPECT_EQ(options.seed, (SeedChoice{false, 12345}));
  EXPECT_TRUE(options.remember);
  EXPECT_TRUE(options.topmost);

  ASSERT_TRUE(ApplyOption(options, "seed", "random"));
  EXPECT_EQ(options.seed, (SeedChoice{true, 1}));
  ASSERT_TRUE(ApplyOption(options, "hold", "0"));
  EXPECT_EQ(options.hold, (HoldRange{0, 0}));
}

TEST(ApplyOptionTest, EveryKeyOptionSetsItsOwnKey) {
  const std::vector<std::pair<std::string_view, KeyAction>> keys = {
      {"top-left-key", KeyAction::TopLeft}, {"bottom-right-key", KeyAction::BottomRight},
      {"start-key", KeyAction::Start},      {"hide-key", KeyAction::Hide},
      {"quit-key", KeyAction::Quit},
  };
  for (const auto& [name, action] : keys) {
    Options options;
    ASSERT_TRUE(ApplyOption(options, name, "Shift+A")) << name;
    Options expected;
    expected.keys[static_cast<std::size_t>(action)] = {kModShift, 'A'};
    EXPECT_EQ(options, expected) << name;
  }
}

struct RefusedCase {
  std::string_view name;
  std::string_view value;
};

TEST(ApplyOptionTest, RefusesAnythingElseAndChangesNothing) {
  const std::vector<RefusedCase> cases = {
      {"start-key", ""},
      {"start-key", "Ctrl+"},
      {"start-key", "F7 F8"},
      {"start-key", "F25"},
      {"quit-key-scope", "screen"},
      {"quit-key-scope", "windows"},
      {"quit-key-scope", ""},
      {"start-key-action", "stop"},
      {"button", "left"},
      {"button", "right"},
      {"button", "primary secondary"},
      {"double-click", "y"},
      {"double-click", "2"},
      {"double-click", "yes!"},
      {"double-click", ""},
      {"hold", ""},
      {"hold", "abc"},
      {"hold", "-"},
      {"hold", "-5"},
      {"hold", "5-"},
      {"hold", "+5"},
      {"hold", "80-50"},
      {"hold", "1-2-3"},
      {"hold", "50 - 80"},
      {"hold", "60001"},
      {"hold", "0-60001"},
      {"hold", "99999999999999999999999"},
      {"hold", "5.5"},
      {"hold", "\xEF\xBC\x95"},  // a full-width 5
      {"stop-after-clicks", ""},
      {"stop-after-clicks", "-1"},
      {"stop-after-clicks", "+1"},
      {"stop-after-clicks", "2147483648"},
      {"stop-after-clicks", "18446744073709551616"},
      {"stop-after-clicks", "1e3"},
      {"stop-after-clicks", "0x10"},
      {"stop-after-clicks", "1 000"},
      {"stop-after-clicks", "never"},
      {"stop-after-seconds", "4294967296"},
      {"stop-after-seconds", "1.5"},
      {"seed", ""},
      {"seed", "-1"},
      {"seed", "4294967296"},
      {"seed", "randomly"},
      {"seed", "random 5"},
      {"remember", "maybe"},
      {"topmost", std::string_view("yes\0", 4)},
      {"topmost", "yes\n"},
      {"topmost", "\"yes\""},
  };
  Options changed;
  ASSERT_TRUE(ApplyOption(changed, "hold", "10-20"));
  ASSERT_TRUE(ApplyOption(changed, "start-key", "Ctrl+A"));
  for (const RefusedCase& testCase : cases) {
    const std::string shown =
        std::string(testCase.name) + " = '" + std::string(testCase.value) + "'";
    for (const Options& start : {Options{}, changed}) {
      Options options = start;
      EXPECT_FALSE(ApplyOption(options, testCase.name, testCase.value)) << shown;
      EXPECT_EQ(options, start) << shown;
    }
  }
}

// Every option's value, applied over options where every other option has been changed, comes
// back from OptionValue and changes only its own option.
TEST(OptionValueTest, RoundTripsEveryOptionOverAnyOtherOptions) {
  Options others;
  for (const ValueCase& testCase : kAccepted) {
    ASSERT_TRUE(ApplyOption(others, testCase.name, testCase.value));
  }
  for (const OptionRow& row : OptionTable()) {
    Options options = others;
    ASSERT_TRUE(ApplyOption(options, row.name, OptionValue(others, row.name))) << row.name;
    EXPECT_EQ(options, others) << row.name;
  }
}

}  // namespace
}  // namespace pindrel
