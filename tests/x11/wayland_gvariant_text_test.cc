#include "platform/x11/wayland/gvariant_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace pindrel::x11 {
namespace {

using Strings = std::vector<std::string>;

TEST(WaylandGVariantText, ReadsListsAsGsettingsPrintsThem) {
  struct Case {
    const char* text;
    Strings values;
  };
  const std::vector<Case> cases = {
      {"@as []\n", {}},
      {"[]", {}},
      {"  [ ]  ", {}},
      {"['/a/', '/b/']\n", {"/a/", "/b/"}},
      {"['one']", {"one"}},
      {"[\"it's\", 'x']", {"it's", "x"}},
      {R"(["both \" and '"])", {"both \" and '"}},
      {R"(['a\'b\\c\"d'])", {"a'b\\c\"d"}},
      {R"(['\n\t\r\a\b\f\v'])", {"\n\t\r\a\b\f\v"}},
      {R"(['\u4e2d\u00e9\u0001\u007f'])", {"中é\x01\x7f"}},
      {R"(['\U0001F600'])", {"\xF0\x9F\x98\x80"}},
      {"['中文 path']", {"中文 path"}},
      {"[ 'a' ,'b' ]", {"a", "b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseStringList(c.text), std::optional<Strings>(c.values)) << c.text;
  }
}

TEST(WaylandGVariantText, RefusesWhatIsNoListOfStrings) {
  const std::vector<std::string> texts = {
      "",
      "@as",
      "[",
      "['a'",
      "['a',]",
      "[,'a']",
      "['a' 'b']",
      "['a'] x",
      "x ['a']",
      "['unterminated]",
      "['a\\'] ",
      "['\\",
      "['\\q']",
      "['\\u12']",
      "['\\u12g4']",
      "['\\ud800']",
      "['\\U00110000']",
      "['\\UFFFFFFFF']",
      "[1, 2]",
      "[['a']]",
      "@ai []",
      "('a',)",
      "['a'\"]",
      std::string("['a").append(1, '\0').append("']x"),
      std::string(100000, '['),
      std::string("[").append(100000, '\'').append("]"),
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(ParseStringList(text), std::nullopt) << text.substr(0, 40);
  }
}

TEST(WaylandGVariantText, ReadsAHugeListWhole) {
  Strings values(20000, "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/x/");
  EXPECT_EQ(ParseStringList(GVariantStringList(values)), std::optional<Strings>(values));
}

TEST(WaylandGVariantText, ReadsOneString) {
  EXPECT_EQ(ParseString("'Pindrel F9'\n"), std::optional<std::string>("Pindrel F9"));
  EXPECT_EQ(ParseString(R"("'/opt/my tools/pindrel' --key=F9")"),
            std::optional<std::string>("'/opt/my tools/pindrel' --key=F9"));
  EXPECT_EQ(ParseString("''"), std::optional<std::string>(""));
  EXPECT_EQ(ParseString("'a' 'b'"), std::nullopt);
  EXPECT_EQ(ParseString("['a']"), std::nullopt);
  EXPECT_EQ(ParseString("'a"), std::nullopt);
}

TEST(WaylandGVariantText, WritesSingleQuotedLiteralsWithEscapes) {
  EXPECT_EQ(GVariantString("F9"), "'F9'");
  EXPECT_EQ(GVariantString("it's"), R"('it\'s')");
  EXPECT_EQ(GVariantString(R"(a\b"c)"), R"('a\\b"c')");
  EXPECT_EQ(GVariantString("a\nb\tc\x01\x7f"), R"('a\nb\tc\u0001\u007f')");
  EXPECT_EQ(GVariantString("中"), "'中'");
  EXPECT_EQ(GVariantStringList({}), "@as []");
  EXPECT_EQ(GVariantStringList({"/a/", "it's"}), R"(['/a/', 'it\'s'])");
}

TEST(WaylandGVariantText, ListsReadBackAsWritten) {
  const std::vector<Strings> lists = {
      {},
      {""},
      {"'", "\"", "\\", "\\'", "'\"'"},
      {"中文", "Ünïcödé", "\xF0\x9F\x98\x80"},
      {"line\nbreak", "tab\there", "\r\a\b\f\v", std::string(1, '\0'), "\x1b[0m\x7f"},
      {"\xff\xfe not UTF-8", "], ['", "@as []"},
      {"/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/"},
  };
  for (const Strings& list : lists) {
    EXPECT_EQ(ParseStringList(GVariantStringList(list)), std::optional<Strings>(list))
        << GVariantStringList(list);
    for (const std::string& text : list) {
      EXPECT_EQ(ParseString(GVariantString(text)), std::optional<std::string>(text));
    }
  }
}

}  // namespace
}  // namespace pindrel::x11
