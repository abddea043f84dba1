#include "platform/x11/edit/user_time.h"

#include <gtest/gtest.h>

#include <vector>

namespace pindrel::x11 {
namespace {

constexpr unsigned long kLastBeforeWrap = 0xFFFF'FFFFUL;
constexpr unsigned long kHalfRange = 0x8000'0000UL;

TEST(ServerTime, LaterIsDecidedAcrossTheWrapAround) {
  struct Case {
    unsigned long candidate;
    unsigned long reference;
    bool later;
  };
  const std::vector<Case> cases = {
      {1001, 1000, true},
      {1000, 1001, false},
      {1000, 1000, false},
      {5, kLastBeforeWrap - 10, true},   // past the wrap, 16 ms on
      {kLastBeforeWrap - 10, 5, false},  // 16 ms before, from the far side of the wrap
      {kHalfRange - 1, 0, true},         // the farthest time that still counts as ahead
      {kHalfRange, 0, false},
      // Xlib's Time is a 64-bit long here; a sent event's high bits are no part of the time.
      {0x1'0000'0005UL, 4, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLaterServerTime(c.candidate, c.reference), c.later)
        << c.candidate << " after " << c.reference;
  }
}

TEST(LatestUserTime, KeepsTheLatestRealTime) {
  LatestUserTime latest;
  EXPECT_FALSE(latest.Get());
  EXPECT_FALSE(latest.Note(0)) << "CurrentTime is no time";
  EXPECT_FALSE(latest.Get());
  EXPECT_TRUE(latest.Note(5000));
  EXPECT_FALSE(latest.Note(4000)) << "an older event never takes the place of a newer one";
  EXPECT_FALSE(latest.Note(5000));
  EXPECT_FALSE(latest.Note(0));
  EXPECT_EQ(latest.Get(), 5000UL);
  EXPECT_TRUE(latest.Note(5001));
  EXPECT_EQ(latest.Get(), 5001UL);
}

TEST(LatestUserTime, FollowsTheServerClockPastItsWrapAround) {
  LatestUserTime latest;
  EXPECT_TRUE(latest.Note(kLastBeforeWrap - 2));
  EXPECT_TRUE(latest.Note(3));
  EXPECT_EQ(latest.Get(), 3UL);
  EXPECT_FALSE(latest.Note(kLastBeforeWrap));
  EXPECT_EQ(latest.Get(), 3UL);
}

}  // namespace
}  // namespace pindrel::x11
