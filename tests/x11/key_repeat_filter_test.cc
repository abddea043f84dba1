#include "platform/x11/input/key_repeat_filter.h"

#include <gtest/gtest.h>

namespace pindrel::x11 {
namespace {

constexpr std::uint8_t kF7 = 73;
constexpr std::uint8_t kF8 = 74;

TEST(KeyRepeatFilter, DetectableRepeatsArePressesWithoutRelease) {
  KeyRepeatFilter filter;
  EXPECT_TRUE(filter.IsNewPress(kF7, 1000));
  EXPECT_FALSE(filter.IsNewPress(kF7, 1500));
  EXPECT_FALSE(filter.IsNewPress(kF7, 1530));
  EXPECT_TRUE(filter.IsNewPress(kF8, 1540));
  filter.OnRelease(kF7, 1600);
  EXPECT_TRUE(filter.IsNewPress(kF7, 1700));
}

TEST(KeyRepeatFilter, PlainRepeatsAreReleaseAndPressAtTheSameTime) {
  KeyRepeatFilter filter;
  EXPECT_TRUE(filter.IsNewPress(kF7, 1000));
  filter.OnRelease(kF7, 1500);
  EXPECT_FALSE(filter.IsNewPress(kF7, 1500));
  filter.OnRelease(kF7, 1533);
  EXPECT_FALSE(filter.IsNewPress(kF7, 1533));
  filter.OnRelease(kF7, 1600);
  EXPECT_TRUE(filter.IsNewPress(kF7, 1650));
}

}  // namespace
}  // namespace pindrel::x11
