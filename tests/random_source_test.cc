#include "values/random_source.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>

namespace pindrel {
namespace {

TEST(RandomSourceTest, RawSequenceStartsFromSeedOne) {
  RandomSource random;
  for (int expected : {41, 18467, 6334, 26500, 19169}) {
    EXPECT_EQ(random.NextRaw(), expected);
  }
}

struct BetweenCase {
  int first;
  int second;
  int expected;   // the first draw of a fresh source
  bool advances;  // whether that draw used up a raw value
};

void PrintTo(const BetweenCase& c, std::ostream* os) {
  *os << c.first << " and " << c.second;
}

class BetweenTest : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(BetweenTest, FirstDrawOfAFreshSource) {
  const BetweenCase c = GetParam();
  RandomSource random;
  EXPECT_EQ(random.Between(c.first, c.second), c.expected);
  EXPECT_EQ(random.NextRaw(), c.advances ? 18467 : 41);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, BetweenTest,
    ::testing::Values(BetweenCase{2600, 3900, 2641, true}, BetweenCase{3900, 2600, 2641, true},
                      BetweenCase{5, 5, 5, false}, BetweenCase{-10, -3, 0, false},
                      BetweenCase{-10, 20, 41 % 21, true}, BetweenCase{100, -3, 41, true},
                      BetweenCase{0, 100000, 41, true}, BetweenCase{0, INT_MAX, 41, true},
                      BetweenCase{INT_MIN, INT_MAX, 41, true},
                      BetweenCase{INT_MAX - 1, INT_MAX, INT_MAX, true}));

TEST(RandomSourceTest, DrawsStayWithinBoundsAndNeverPassLowPlus32767) {
  RandomSource random;
  for (int i = 0; i < 100000; ++i) {
    const int value = random.Between(1000, 100000);
    ASSERT_GE(value, 1000);
    ASSERT_LE(value, 1000 + 32767);
  }
}

}  // namespace
}  // namespace pindrel
