#include "options/key_chord.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace pindrel {
namespace {

struct ChordCase {
  std::string_view text;
  KeyChord chord;
  std::string_view name;  // as KeyChordName writes it
};

TEST(ParseKeyChordTest, ReadsKeysWithTheirModifiersInAnyOrderAndCase) {
  const std::vector<ChordCase> cases = {
      {"F7", {0, vk::kF7}, "F7"},
      {"f8", {0, vk::kF8}, "F8"},
      {"Ctrl+F9", {kModControl, vk::kF9}, "Ctrl+F9"},
      {"alt+shift+q", {kModAlt | kModShift, 'Q'}, "Alt+Shift+Q"},
      {"Shift+Alt+Q", {kModAlt | kModShift, 'Q'}, "Alt+Shift+Q"},
      {"Win+Ctrl+Alt+Shift+Z",
       {kModControl | kModAlt | kModShift | kModWin, 'Z'},
       "Ctrl+Alt+Shift+Win+Z"},
      {" Ctrl + F9 ", {kModControl, vk::kF9}, "Ctrl+F9"},
      {"\tEsc\t", {0, vk::kEscape}, "Esc"},
      {"Escape", {0, vk::kEscape}, "Esc"},
      {"ESC", {0, vk::kEscape}, "Esc"},
      {"Pause", {0, 0x13}, "Pause"},
      {"Return", {0, 0x0D}, "Enter"},
      {"F1", {0, 0x70}, "F1"},
      {"F24", {0, 0x87}, "F24"},
      {"a", {0, 'A'}, "A"},
      {"0", {0, '0'}, "0"},
      {"9", {0, '9'}, "9"},
      {"NumPad0", {0, 0x60}, "NumPad0"},
      {"numpad9", {0, 0x69}, "NumPad9"},
      {"insert", {0, 0x2D}, "Insert"},
      {"PRINTSCREEN", {0, 0x2C}, "PrintScreen"},
      {"ctrl+i", {kModControl, 'I'}, "Ctrl+I"},
      {"none", {}, "none"},
      {" NONE ", {}, "none"},
  };
  for (const ChordCase& testCase : cases) {
    const std::optional<KeyChord> chord = ParseKeyChord(testCase.text);
    ASSERT_TRUE(chord.has_value()) << testCase.text;
    EXPECT_EQ(*chord, testCase.chord) << testCase.text;
    EXPECT_EQ(KeyChordName(*chord), testCase.name) << testCase.text;
    EXPECT_EQ(ParseKeyChord(KeyChordName(*chord)), chord) << testCase.text;
  }
}

TEST(ParseKeyChordTest, RefusesTextsThatNameNoSingleKey) {
  using namespace std::string_view_literals;
  const std::vector<std::string_view> texts = {
      "",        " ",        "Ctrl",         "Ctrl+Alt",     "Ctrl+",    "+F7",
      "Ctrl++",  "F7+",      "Ctrl+Ctrl+F7", "ctrl+CTRL+F7", "F7+F8",    "F7 F8",
      "Ctrl F9", "F0",       "F25",          "F01",          "F100",     "NumPad10",
      "NumPad",  "Num Pad1", "none+F7",      "Ctrl+none",    "Super+F7", "Control+F7",
      "é",       "AB",       "0x13",         "F7\0"sv,       "F7\n",     "\xC4\xB1"};
  for (const std::string_view text : texts) {
    EXPECT_EQ(ParseKeyChord(text), std::nullopt) << text;
  }
}

TEST(KeyChordNameTest, ShowsAKeyWithoutANameAsItsCodeInHexadecimal) {
  EXPECT_EQ(KeyChordName({0, 0xBA}), "0xBA");
  EXPECT_EQ(KeyChordName({kModControl | kModWin, 0x5B}), "Ctrl+Win+0x5B");
}

TEST(KeyChordNameTest, ShowsNoneForNoKeyWhateverTheModifiers) {
  EXPECT_EQ(KeyChordName({}), "none");
  EXPECT_EQ(KeyChordName({kModControl, 0}), "none");
}

}  // namespace
}  // namespace pindrel
