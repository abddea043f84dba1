#include "values/text.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace pindrel
