#include "options/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pindrel {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::size_t>;

SettingsDocument Parse(std::string_view bytes) {
  return SettingsDocument::Parse(bytes, LineEnd::Lf);
}

Lines UnusedLines(const SettingsDocument& document) {
  Options options;
  return document.ReadOnto(options);
}

struct LineCase {
  std::string line;
  std::optional<std::string> value;  // what Value("range-left") gives; none for a broken line
};

// One line of a remembered text, as the file holds it, and the text read from it.
TEST(SettingsDocumentTest, ReadsBareAndQuotedValues) {
  const std::vector<LineCase> cases = {
      {"range-left = 100", "100"},
      {"range-left=100", "100"},
      {"  range-left\t=\t 100  \t", "100"},
      {"range-left =", ""},
      {"range-left =   ", ""},
      {"range-left = a # b", "a # b"},
      {"range-left = a ; b", "a ; b"},
      {"range-left = #", "#"},
      {"range-left = a=b", "a=b"},
      {"range-left == b", "= b"},
      {"range-left = say \"hi\"", "say \"hi\""},
      {"range-left = a\\nb", "a\\nb"},
      {"range-left = 中文 ０１", "中文 ０１"},
      {"range-left = \xFF\xFE\x80", "\xFF\xFE\x80"},
      {"range-left = a\x01z", "a\x01z"},
      {"range-left = a\rb", "a\rb"},
      {"range-left = a\0b"s, "a\0b"s},
      {"range-left = \"\"", ""},
      {"range-left = \" padded \"", " padded "},
      {"range-left = \"x\"  \t", "x"},
      {"range-left=\"x\"", "x"},
      {"range-left = \"# not a comment\"", "# not a comment"},
      {"range-left = \"a\\\"b\\\\c\"", "a\"b\\c"},
      {"range-left = \"\\n\\r\\t\"", "\n\r\t"},
      {"range-left = \"\\x00\\x7f\\xFF\\x41\"", "\0\x7f\xff\x41"s},
      {"range-left = \"raw\ttab and \xFF byte\"", "raw\ttab and \xFF byte"},
      {"range-left = \"a\" b", std::nullopt},
      {"range-left = \"a\"\"", std::nullopt},
      {"range-left = \"abc", std::nullopt},
      {"range-left = \"", std::nullopt},
      {"range-left = \"a\\\"", std::nullopt},
      {"range-left = \"a\\", std::nullopt},
      {"range-left = \"a\\q\"", std::nullopt},
      {"range-left = \"a\\0\"", std::nullopt},
      {"range-left = \"a\\x4\"", std::nullopt},
      {"range-left = \"a\\xZZ\"", std::nullopt},
      {"range-left = \"a\\u0041\"", std::nullopt},
  };
  for (const LineCase& testCase : cases) {
    for (const std::string_view end : {"", "\n", "\r\n"}) {
      const std::string bytes = testCase.line + std::string(end);
      const SettingsDocument document = Parse(bytes);
      EXPECT_EQ(document.Value("range-left"), testCase.value) << bytes;
      EXPECT_EQ(UnusedLines(document), testCase.value ? Lines{} : Lines{1}) << bytes;
      EXPECT_EQ(document.Text(), bytes);
    }
  }
}

TEST(SettingsDocumentTest, ReadsTheOptionsAndNamesTheLinesItCouldNotUse) {
  const std::string bytes =
      "# Pindrel\n"                // 1
      "\n"                         // 2
      "start-key = Ctrl+F9\n"      // 3
      "  ; hold = 1-2\n"           // 4
      "hold = \"50-80\"\n"         // 5: quoted values count for options too
      "button middle\n"            // 6: no '='
      "Button = middle\n"          // 7: names are spelt as the table spells them
      "bogus = 1\n"                // 8
      " = 1\n"                     // 9
      "topmost = perhaps\n"        // 10
      "range-top = \"broken\n"     // 11
      "range-top = 5\n"            // 12
      "seed = random # drawn\n"    // 13: a '#' after a value is part of it
      "\t \n"                      // 14
      "double-click = on\n"        // 15
      "stop-after-clicks = 10\n"   // 16
      "stop-after-clicks = -1\n";  // 17: a bad last line leaves the one before
  const SettingsDocument document = Parse(bytes);
  Options options;
  EXPECT_EQ(document.ReadOnto(options), (Lines{6, 7, 8, 9, 10, 11, 13, 17}));
  Options expected;
  expected.keys[static_cast<std::size_t>(KeyAction::Start)] = {kModControl, vk::kF9};
  expected.hold = {50, 80};
  expected.doubleClick = true;
  expected.stopAfterClicks = 10;
  EXPECT_EQ(options, expected);
  EXPECT_EQ(document.Value("range-top"), "5");
  EXPECT_EQ(document.Value("range-left"), std::nullopt);
  EXPECT_EQ(document.Text(), bytes);
}

TEST(SettingsDocumentTest, ReadsOntoTheOptionsGivenAndTheLastLineOfANameWins) {
  Options start;
  start.topmost = true;
  start.hold = {1, 2};
  const SettingsDocument document = Parse(
      "hold = 10\nhold = 20-30\nrange-left = a\nrange-left = \"b\"\nrange-left = \"c\n"
      "button = secondary\nbutton = middle\n");
  Options options = start;
  EXPECT_EQ(document.ReadOnto(options), Lines{5});
  Options expected = start;
  expected.hold = {20, 30};
  expected.button = MouseButton::Middle;
  EXPECT_EQ(options, expected);
  EXPECT_EQ(document.Value("range-left"), "b");
}

TEST(SettingsDocumentTest, GivesBackAnyBytesAsTheyWere) {
  const std::vector<std::string> inputs = {
      "",
      "\n",
      "\r\n",
      "\r",
      "\n\n\r\n\r",
      "\xEF\xBB\xBF",
      "\xEF\xBB\xBF\xEF\xBB\xBF# two marks\n",
      "\xEF\xBB\xBFrange-left = 1\r\nrange-top = 2\r\n",
      "range-left = 1\nrange-top = 2",
      "range-left = 1\r\nrange-top = 2\nhold = 5\r\r\n",
      "no equals\nbogus = 1\n\"\n= =\n",
      "a\0b = c\0\n"s,
      "\xEF\xBB",
      "  # comment  \r\n\t; other\r\n",
      "hold\t=\t50-80\t\r",
  };
  for (const std::string& bytes : inputs) {
    EXPECT_EQ(Parse(bytes).Text(), bytes) << bytes;
    EXPECT_EQ(SettingsDocument::Parse(bytes, LineEnd::CrLf).Text(), bytes) << bytes;
  }
}

// Texts a box could hold, and some it could not, that must come back exactly once written.
const std::vector<std::string> kAwkwardTexts = {
    "",
    " ",
    "100",
    "  leading",
    "trailing  ",
    "\tboth\t",
    "#",
    "# comment",
    "; comment",
    "=",
    "a = b",
    "\"",
    "\"quoted\"",
    "\"\\x41\"",
    "\\",
    "\\n",
    "\\\"",
    "'single'",
    "\n",
    "\r",
    "\r\n",
    "line\nbreak",
    "\0"s,
    "nul\0inside"s,
    "\x01\x1f\x7f",
    "\xFF\xFE\x80",
    "\xEF\xBB\xBF",
    "中文，全角０１２",
    std::string(100000, 'x'),
};

// Documents to set a value on: empty, holding the name already, in CRLF, without a last line end,
// ending in a lone CR, with a byte order mark, with a broken line of the name.
const std::vector<std::string> kDocuments = {
    "",
    "range-left = old\n",
    "# mine\r\nrange-left = \"old\"\r\nrange-top = 2\r\n",
    "range-top = 2",
    "range-top = 2\r",
    "\xEF\xBB\xBF# mine\n",
    "range-left = \"broken\n# after\n",
    "range-left = 1\nrange-left = 2\n",
};

TEST(SettingsDocumentTest, ARememberedTextSetReadsBackExactly) {
  for (const std::string& start : kDocuments) {
    for (const std::string& text : kAwkwardTexts) {
      SettingsDocument document = Parse(start);
      const std::optional<std::string> top = document.Value("range-top");
      ASSERT_TRUE(document.Set("range-left", text));
      EXPECT_EQ(document.Value("range-left"), text) << start << text;
      const SettingsDocument again = Parse(document.Text());
      EXPECT_EQ(again.Value("range-left"), text) << start << text;
      EXPECT_EQ(again.Value("range-top"), top) << start << text;
      EXPECT_EQ(again.Text(), document.Text());
      EXPECT_EQ(UnusedLines(again), UnusedLines(document)) << start << text;
    }
  }
}

TEST(SettingsDocumentTest, AWrittenValueIsOneLineOfPrintableBytesInQuotes) {
  SettingsDocument document = Parse("");
  ASSERT_TRUE(document.Set("interval-to", "a\"b\\c\n\r\t\0\x7f\xff 中"s));
  EXPECT_EQ(document.Text(), "interval-to = \"a\\\"b\\\\c\\n\\r\\t\\x00\\x7F\xff 中\"\n");
}

TEST(SettingsDocumentTest, SetsInPlaceKeepingTheRestOfTheLine) {
  struct SetCase {
    std::string before;
    std::string_view name;
    std::string_view value;
    std::string after;
  };
  const std::vector<SetCase> cases = {
      {"  range-left\t=  old # kept as value  \t\n", "range-left", "new",
       "  range-left\t=  \"new\"  \t\n"},
      {"range-left=\"old\"\r\n", "range-left", "", "range-left=\"\"\r\n"},
      {"range-left =\n", "range-left", "x", "range-left =\"x\"\n"},
      {"range-left = \"broken\\q\"   \n", "range-left", "x", "range-left = \"x\"   \n"},
      {"range-left = 1\n# c\nrange-left = 2\nrange-top = 3\n", "range-left", "x",
       "range-left = 1\n# c\nrange-left = \"x\"\nrange-top = 3\n"},
      {"hold=5\n", "hold", "50-80", "hold=50-80\n"},
      {"hold = \"5\"\n", "hold", "0-0", "hold = 0\n"},
      {"hold = abc\n", "hold", "7", "hold = 7-7\n"},
      {"double-click = no # mine\n", "double-click", "ON", "double-click = yes\n"},
      {"start-key = F9\r\n", "start-key", " ctrl+f9 ", "start-key = Ctrl+F9\r\n"},
      {"seed = 5", "seed", "RANDOM", "seed = random"},
  };
  for (const SetCase& testCase : cases) {
    SettingsDocument document = Parse(testCase.before);
    ASSERT_TRUE(document.Set(testCase.name, testCase.value)) << testCase.before;
    EXPECT_EQ(document.Text(), testCase.after) << testCase.before;
  }
}

TEST(SettingsDocumentTest, AddsALineAtTheEndInTheFilesLineEnd) {
  struct AddCase {
    std::string before;
    LineEnd newLineEnd;
    std::string after;
  };
  const std::vector<AddCase> cases = {
      {"", LineEnd::Lf, "range-left = \"x\"\n"},
      {"", LineEnd::CrLf, "range-left = \"x\"\r\n"},
      {"\xEF\xBB\xBF", LineEnd::CrLf, "\xEF\xBB\xBFrange-left = \"x\"\r\n"},
      {"# a\r\n# b\n", LineEnd::Lf, "# a\r\n# b\nrange-left = \"x\"\r\n"},
      {"# a\n# b\r\n", LineEnd::CrLf, "# a\n# b\r\nrange-left = \"x\"\n"},
      {"# a", LineEnd::CrLf, "# a\r\nrange-left = \"x\"\r\n"},
      {"# a\n# b", LineEnd::CrLf, "# a\n# b\nrange-left = \"x\"\n"},
      {"# a\r", LineEnd::Lf, "# a\r\nrange-left = \"x\"\r\n"},
      {"Range-Left = 1\n#range-left = 2\n", LineEnd::Lf,
       "Range-Left = 1\n#range-left = 2\nrange-left = \"x\"\n"},
  };
  for (const AddCase& testCase : cases) {
    SettingsDocument document = SettingsDocument::Parse(testCase.before, testCase.newLineEnd);
    ASSERT_TRUE(document.Set("range-left", "x")) << testCase.before;
    EXPECT_EQ(document.Text(), testCase.after) << testCase.before;
  }
  SettingsDocument document = Parse("");
  ASSERT_TRUE(document.Set("topmost", "true"));
  ASSERT_TRUE(document.Set("interval-from", "10"));
  ASSERT_TRUE(document.Set("topmost", "no"));
  EXPECT_EQ(document.Text(), "topmost = no\ninterval-from = \"10\"\n");
}

TEST(SettingsDocumentTest, RefusesANameItDoesNotKnowOrAValueTheOptionDoesNotTake) {
  const std::string bytes = "hold = 5\nbogus = 1\n";
  SettingsDocument document = Parse(bytes);
  EXPECT_FALSE(document.Set("bogus", "2"));
  EXPECT_FALSE(document.Set("", "2"));
  EXPECT_FALSE(document.Set("Hold", "5"));
  EXPECT_FALSE(document.Set("hold", "abc"));
  EXPECT_FALSE(document.Set("hold", "5\n"));
  EXPECT_FALSE(document.Set("topmost", "yes\r\nquit-key = none"));
  EXPECT_EQ(document.Text(), bytes);
}

TEST(SettingsDocumentTest, AnOptionSetReadsBackOverAnyOtherLines) {
  for (const std::string& start : kDocuments) {
    for (const OptionRow& row : OptionTable()) {
      Options chosen;
      ASSERT_TRUE(ApplyOption(chosen, "hold", "20-30"));
      ASSERT_TRUE(ApplyOption(chosen, "seed", "random"));
      ASSERT_TRUE(ApplyOption(chosen, "quit-key", "Alt+Q"));
      ASSERT_TRUE(ApplyOption(chosen, "button", "secondary"));
      SettingsDocument document = Parse(start);
      ASSERT_TRUE(document.Set(row.name, OptionValue(chosen, row.name))) << row.name;
      Options read;
      const Lines unused = Parse(document.Text()).ReadOnto(read);
      EXPECT_EQ(OptionValue(read, row.name), OptionValue(chosen, row.name)) << start << row.name;
      EXPECT_EQ(unused, UnusedLines(document)) << start << row.name;
    }
  }
}

TEST(NewSettingsTextTest, ListsEveryOptionAsACommentWithItsValuesDefaultAndHelp) {
  for (const LineEnd lineEnd : {LineEnd::Lf, LineEnd::CrLf}) {
    const std::string text = NewSettingsText(lineEnd);
    const SettingsDocument document = SettingsDocument::Parse(text, lineEnd);
    Options options;
    EXPECT_EQ(document.ReadOnto(options), Lines{});
    EXPECT_EQ(options, Options{});
    EXPECT_EQ(document.Text(), text);
    for (const OptionRow& row : OptionTable()) {
      const std::string setting = std::string(row.name) + " = " + OptionValue(Options{}, row.name);
      EXPECT_NE(text.find("#" + setting), std::string::npos) << row.name;
      EXPECT_NE(text.find(row.values), std::string::npos) << row.name;
      EXPECT_NE(text.find(row.help), std::string::npos) << row.name;
      // Taking away the '#' chooses the default.
      std::string uncommented = text;
      uncommented.erase(uncommented.find("#" + setting), 1);
      Options chosen;
      EXPECT_EQ(SettingsDocument::Parse(uncommented, lineEnd).ReadOnto(chosen), Lines{});
      EXPECT_EQ(chosen, Options{});
    }
    for (const std::string_view name : kRememberedTextNames) {
      EXPECT_NE(text.find(name), std::string::npos) << name;
    }
    const std::size_t lineFeeds =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    const std::size_t returns =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    EXPECT_EQ(returns, lineEnd == LineEnd::CrLf ? lineFeeds : 0);
    EXPECT_TRUE(text.ends_with(lineEnd == LineEnd::CrLf ? "\r\n" : "\n"));
  }
}

TEST(IsRememberedTextNameTest, KnowsTheSixBoxes) {
  for (const std::string_view name :
       {"range-left", "range-top", "range-right", "range-bottom", "interval-from", "interval-to"}) {
    EXPECT_TRUE(IsRememberedTextName(name)) << name;
    EXPECT_FALSE(IsOptionName(name)) << name;
  }
  for (const std::string_view name : {"", "range", "Range-Left", "hold", "interval"}) {
    EXPECT_FALSE(IsRememberedTextName(name)) << name;
  }
}

}  // namespace
}  // namespace pindrel
