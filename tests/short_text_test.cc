#include "values/short_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace pindrel {
namespace {

TEST(ShortTextTest, JoinsPiecesAndNumbersOfEitherSign) {
  ShortText text;
  text.Append("X坐标");
  text.AppendNumber(std::numeric_limits<std::int32_t>::min());
  text.Append("  Y坐标");
  text.AppendNumber(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(text.View(), "X坐标-2147483648  Y坐标2147483647");
}

// A piece or number too long for the room left is left out whole, so no character is cut in
// two and nothing is written beyond the text's room; what still fits is taken afterwards.
TEST(ShortTextTest, LeavesOutWhatDoesNotFitWhole) {
  ShortText text;
  const std::string nearlyFull(ShortText::kCapacity - 2, 'a');
  text.Append(nearlyFull);
  text.Append("年");
  text.AppendNumber(123);
  EXPECT_EQ(text.View(), nearlyFull);
  text.AppendNumber(12);
  EXPECT_EQ(text.View(), nearlyFull + "12");
  text.Append("");
  text.AppendNumber(0);
  EXPECT_EQ(text.View().size(), ShortText::kCapacity);
}

}  // namespace
}  // namespace pindrel
