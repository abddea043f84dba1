// The click timer's rules, for the high-resolution timer and for the plain one a system without
// it gets: nothing before the first period has passed, an expiry after it, at most one expiry
// waiting however many periods pass, a new start counting anew, and a stop dropping a waiting
// expiry. The waits are generous bounds, never measurements.
#include "platform/win32/click_timer.h"

#include <gtest/gtest.h>

namespace pindrel {
namespace {

constexpr std::int32_t kShortMs = 20;
constexpr std::int32_t kLongMs = 60 * 60 * 1000;
// Far longer than any short period takes to expire, however busy the machine.
constexpr DWORD kPlentyMs = 5000;
// Several short periods.
constexpr DWORD kSeveralPeriodsMs = 10 * kShortMs;

class ClickTimerTest : public ::testing::TestWithParam<ClickTimer::Resolution> {
 protected:
  // True when the timer expires within a generous bound, taking the expiry.
  bool ExpiresSoon() const {
    return WaitForSingleObject(timer_.WaitHandle(), kPlentyMs) == WAIT_OBJECT_0;
  }

  ClickTimer timer_{GetParam()};
};

TEST_P(ClickTimerTest, IsStoppedUntilStartedAndTicksOncePerPeriodFromTheStart) {
  EXPECT_FALSE(timer_.Running());
  EXPECT_EQ(timer_.WaitHandle(), nullptr);
  EXPECT_FALSE(timer_.TakeExpiry());

  ASSERT_TRUE(timer_.Start(kShortMs));
  EXPECT_TRUE(timer_.Running());
  ASSERT_NE(timer_.WaitHandle(), nullptr);
  EXPECT_TRUE(ExpiresSoon());
  EXPECT_TRUE(ExpiresSoon());
}

TEST_P(ClickTimerTest, NothingWaitsBeforeTheFirstPeriodHasPassed) {
  ASSERT_TRUE(timer_.Start(kLongMs));
  Sleep(kSeveralPeriodsMs);
  EXPECT_FALSE(timer_.TakeExpiry());
}

// The takes fall half-way between two expiries, well away from the next one.
TEST_P(ClickTimerTest, AtMostOneExpiryWaitsHoweverManyPeriodsPass) {
  constexpr std::int32_t kPeriodMs = 100;
  ASSERT_TRUE(timer_.Start(kPeriodMs));
  Sleep(10 * kPeriodMs + kPeriodMs / 2);
  EXPECT_TRUE(timer_.TakeExpiry());
  EXPECT_FALSE(timer_.TakeExpiry());
}

TEST_P(ClickTimerTest, ANewStartDropsTheWaitingExpiryAndCountsTheNewPeriodFromNow) {
  ASSERT_TRUE(timer_.Start(kShortMs));
  ASSERT_TRUE(ExpiresSoon());
  Sleep(kSeveralPeriodsMs);
  ASSERT_TRUE(timer_.Start(kLongMs));
  EXPECT_FALSE(timer_.TakeExpiry());
  Sleep(kSeveralPeriodsMs);
  EXPECT_FALSE(timer_.TakeExpiry());
}

TEST_P(ClickTimerTest, AStopDropsTheWaitingExpiryAndEndsTheTicks) {
  ASSERT_TRUE(timer_.Start(kShortMs));
  Sleep(kSeveralPeriodsMs);
  timer_.Stop();
  EXPECT_FALSE(timer_.Running());
  EXPECT_EQ(timer_.WaitHandle(), nullptr);
  EXPECT_FALSE(timer_.TakeExpiry());

  // Restarted later, it counts from the restart, not from before the stop.
  ASSERT_TRUE(timer_.Start(kLongMs));
  Sleep(kSeveralPeriodsMs);
  EXPECT_FALSE(timer_.TakeExpiry());
}

// A period under 1 ms runs as SetTimer runs it, at 10 ms.
TEST_P(ClickTimerTest, APeriodUnderOneMillisecondStillTicks) {
  for (const std::int32_t period : {0, -5}) {
    SCOPED_TRACE(period);
    ASSERT_TRUE(timer_.Start(period));
    EXPECT_TRUE(ExpiresSoon());
  }
}

INSTANTIATE_TEST_SUITE_P(BothResolutions, ClickTimerTest,
                         ::testing::Values(ClickTimer::Resolution::High,
                                           ClickTimer::Resolution::Plain),
                         [](const ::testing::TestParamInfo<ClickTimer::Resolution>& info) {
                           return info.param == ClickTimer::Resolution::High ? "High" : "Plain";
                         });

TEST(ClickTimerResolutionTest, HighResolutionWhereTheSystemHasIt) {
  EXPECT_FALSE(ClickTimer(ClickTimer::Resolution::Plain).HighResolution());
  // Windows 10 1803 and later, and Wine, offer high-resolution timers.
  EXPECT_TRUE(ClickTimer(ClickTimer::Resolution::High).HighResolution());
}

}  // namespace
}  // namespace pindrel
