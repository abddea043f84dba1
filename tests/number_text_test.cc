#include "values/number_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>

#include "values/full_width.h"

namespace pindrel {
namespace {

TEST(IntToTextTest, DecimalFormWithoutFill) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(-5), "-5");
  EXPECT_EQ(IntToText(1920), "1920");
  EXPECT_EQ(IntToText(INT_MAX), "2147483647");
  EXPECT_EQ(IntToText(INT_MIN), "-2147483648");
}

struct TextToIntCase {
  const char* text;
  int expected;
};

void PrintTo(const TextToIntCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class TextToIntTest : public ::testing::TestWithParam<TextToIntCase> {};

TEST_P(TextToIntTest, ReadsTheLeadingNumber) {
  EXPECT_EQ(TextToInt(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextToIntTest,
    ::testing::Values(TextToIntCase{"2600", 2600}, TextToIntCase{"  42", 42},
                      TextToIntCase{"\t\n\v\f\r7", 7}, TextToIntCase{"+7", 7},
                      TextToIntCase{"-15", -15}, TextToIntCase{"12abc", 12},
                      TextToIntCase{"3.9", 3}, TextToIntCase{"1e3", 1}, TextToIntCase{"0x1A", 0},
                      TextToIntCase{"abc", 0}, TextToIntCase{"- 5", 0}, TextToIntCase{"+-5", 0},
                      TextToIntCase{"", 0}, TextToIntCase{"２６００", 2600},
                      TextToIntCase{"１2３", 123}, TextToIntCase{"－３", -3},
                      TextToIntCase{"＋８", 8}, TextToIntCase{"　４５", 45}, TextToIntCase{"五", 0},
                      TextToIntCase{"４五5", 4}, TextToIntCase{"2147483648", INT_MIN},
                      TextToIntCase{"4294967297", 1}, TextToIntCase{"-2147483648", INT_MIN},
                      TextToIntCase{"99999999999999999999", 1661992959},
                      // Characters that fold to something other than a digit, sign or blank.
                      TextToIntCase{"～5", 0}, TextToIntCase{"★5", 0}, TextToIntCase{"￥5", 0},
                      TextToIntCase{"＄5", 0},
                      // Malformed UTF-8 is never a digit, a sign or a blank.
                      TextToIntCase{"12\xE4", 12}, TextToIntCase{"\xEF\xBC", 0},
                      TextToIntCase{"\xC0\xB5", 0}, TextToIntCase{"\xE0\x80\xB5", 0},
                      TextToIntCase{"\xFF"
                                    "5",
                                    0},
                      TextToIntCase{"\xE3\x80"
                                    "5",
                                    0}));

TEST(TextToIntTest, StopsAtAnEmbeddedNul) {
  EXPECT_EQ(TextToInt(std::string("12\0"
                                  "3",
                                  4)),
            12);
}

TEST(TextToIntTest, ReadsBackEveryBoundaryValue) {
  for (int value :
       {INT_MIN, INT_MIN + 1, -1000000, -1, 0, 1, 9, 10, 99, 100, INT_MAX - 1, INT_MAX}) {
    EXPECT_EQ(TextToInt(IntToText(value)), value);
  }
}

TEST(FoldFullWidthTest, FoldsTheWideFormsOfTheTable) {
  EXPECT_EQ(FoldFullWidth(U'０'), U'0');
  EXPECT_EQ(FoldFullWidth(U'９'), U'9');
  EXPECT_EQ(FoldFullWidth(U'！'), U'!');
  EXPECT_EQ(FoldFullWidth(U'｝'), U'}');
  EXPECT_EQ(FoldFullWidth(U'　'), U' ');
  EXPECT_EQ(FoldFullWidth(U'～'), U'~');
  EXPECT_EQ(FoldFullWidth(U'￣'), U'~');
  EXPECT_EQ(FoldFullWidth(U'￥'), U'$');
  EXPECT_EQ(FoldFullWidth(U'☆'), U'*');
  EXPECT_EQ(FoldFullWidth(U'★'), U'*');
}

TEST(FoldFullWidthTest, LeavesEverythingElse) {
  for (char32_t c : {U'＄', U'｟', U'五', U'a', U'\uFF00', U'\U0001F600'}) {
    EXPECT_EQ(FoldFullWidth(c), c);
  }
}

}  // namespace
}  // namespace pindrel
