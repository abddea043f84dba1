#include "values/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pindrel {
namespace {

TEST(ConcatTextsTest, JoinsThePiecesInOrder) {
  const std::string x = "12";
  const std::string y = "34";
  EXPECT_EQ(ConcatTexts({"X坐标", x, "  Y坐标", y}), "X坐标12  Y坐标34");
  EXPECT_EQ(ConcatTexts({"X坐标", "", "  Y坐标", y}), "X坐标  Y坐标34");
  EXPECT_EQ(ConcatTexts({"", "", ""}), "");
  EXPECT_EQ(ConcatTexts({"only"}), "only");
}

TEST(IsEmptyTextTest, OnlyTheEmptyTextIsEmpty) {
  EXPECT_TRUE(IsEmptyText(""));
  EXPECT_TRUE(IsEmptyText(std::string_view()));
  EXPECT_FALSE(IsEmptyText(" "));
  EXPECT_FALSE(IsEmptyText("0"));
}

TEST(ReserveTextTest, MemoryThatCannotBeHadNamesTheBlockSize) {
  const std::size_t impossible = std::string().max_size() + 1;
  try {
    ReserveText(impossible);
    FAIL() << "an impossible text was made";
  } catch (const TextMemoryExhausted& failure) {
    EXPECT_EQ(failure.Bytes(), impossible + 1);
  }
}

TEST(CharacterAt, ReadsWellFormedCharactersAndSplitsEverythingElseIntoSingleBytes) {
  struct Case {
    std::string text;
    std::size_t length;
    std::optional<char32_t> codePoint;
  };
  const std::vector<Case> cases = {
      {"A", 1, U'A'},
      {"\xC3\xA9", 2, U'é'},
      {"年", 3, U'年'},
      {"\xF0\x9F\x98\x80", 4, U'😀'},
      {"\x80", 1, std::nullopt},              // a continuation byte alone
      {"\xE5\xB9", 1, std::nullopt},          // cut short at the text's end
      {"\xE5\x41\x41", 1, std::nullopt},      // a lead byte without its continuation
      {"\xC0\xAF", 1, std::nullopt},          // an overlong slash
      {"\xED\xA0\x80", 1, std::nullopt},      // a surrogate
      {"\xF4\x90\x80\x80", 1, std::nullopt},  // beyond U+10FFFF
      {"\xFF", 1, std::nullopt},
  };
  for (const Case& c : cases) {
    const TextCharacter character = CharacterAt(c.text, 0);
    EXPECT_EQ(character.length, c.length) << c.text;
    EXPECT_EQ(character.codePoint, c.codePoint) << c.text;
  }
}

}  // namespace
}  // namespace pindrel
