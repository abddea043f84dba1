// The click timer's rules on every kind of system it meets: one with high-resolution timers; one
// (Windows 10 1809) that gives them but refuses to set them to repeat; one (before 1803) that has
// none; and one that gives them but refuses to set them at all. On each, nothing comes before the
// first period has passed, expiries come as messages to the window, at most one waits however
// many periods pass, a new start counts anew, and a stop drops a waiting expiry. The waits are
// generous bounds, never measurements.
#include "platform/win32/timing/click_timer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pindrel {
namespace {

constexpr UINT kExpiry = WM_APP + 0x42;
constexpr std::int32_t kShortMs = 20;
constexpr std::int32_t kLongMs = 60 * 60 * 1000;
// Far longer than any short period takes to expire, however busy the machine.
constexpr DWORD kPlentyMs = 5000;
// Several short periods.
constexpr DWORD kSeveralPeriodsMs = 10 * kShortMs;

struct System {
  const char* name;
  bool refusesRepeating;
  bool hasHighResolution;
  bool refusesHighResolutionArming;
  bool expectHighResolution;
};

// The desktop's timers, refusing what the system in question refuses, and counting the raises of
// the system clock still in force.
class SystemTimers final : public TimerServices {
 public:
  explicit SystemTimers(const System& system) : system_(system) {}

  HANDLE CreateTimer(bool highResolution) override {
    if (highResolution && !system_.hasHighResolution) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    HANDLE timer = TimerServices::CreateTimer(highResolution);
    highResolutionTimer_ = highResolution ? timer : nullptr;
    return timer;
  }

  bool Arm(HANDLE timer, LONGLONG dueIn100ns, LONG periodMs) override {
    const bool refused = (periodMs != 0 && system_.refusesRepeating) ||
                         (timer == highResolutionTimer_ && system_.refusesHighResolutionArming);
    if (refused) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return false;
    }
    return TimerServices::Arm(timer, dueIn100ns, periodMs);
  }

  bool RaiseSystemClock() override {
    ++raisedClock;
    return true;
  }
  void LowerSystemClock() override { --raisedClock; }

  int raisedClock = 0;

 private:
  const System& system_;
  HANDLE highResolutionTimer_ = nullptr;
};

void PrintTo(const System& system, std::ostream* out) {
  *out << system.name;
}

const System kSystems[] = {
    {"HighResolution", false, true, false, true},
    {"RefusesRepeating", true, true, false, true},
    {"NoHighResolution", false, false, false, false},
    {"RefusesSettingHighResolution", false, true, true, false},
};

class ClickTimerTest : public ::testing::TestWithParam<System> {
 protected:
  void SetUp() override {
    window_ = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    timer_.Stop();
    DestroyWindow(window_);
  }

  // The expiry messages waiting now, taken out of the queue.
  int WaitingExpiries() {
    int count = 0;
    MSG message;
    while (PeekMessageW(&message, window_, kExpiry, kExpiry, PM_REMOVE)) {
      ++count;
    }
    return count;
  }

  // True when an expiry message comes within a generous bound; the timer takes it.
  bool ExpiresSoon() {
    const DWORD end = GetTickCount() + kPlentyMs;
    MSG message;
    while (!PeekMessageW(&message, window_, kExpiry, kExpiry, PM_REMOVE)) {
      const DWORD now = GetTickCount();
      if (now >= end) {
        return false;
      }
      MsgWaitForMultipleObjects(0, nullptr, FALSE, end - now, QS_POSTMESSAGE);
    }
    return timer_.TakeExpiry();
  }

  bool Start(std::int32_t periodMs) { return timer_.Start(window_, periodMs); }

  SystemTimers services_{GetParam()};
  ClickTimer timer_{services_, kExpiry};
  HWND window_ = nullptr;
};

TEST_P(ClickTimerTest, IsStoppedUntilStartedAndTicksOncePerPeriodFromTheStart) {
  EXPECT_FALSE(timer_.Running());
  EXPECT_FALSE(timer_.TakeExpiry());

  ASSERT_TRUE(Start(kShortMs));
  EXPECT_TRUE(timer_.Running());
  EXPECT_EQ(timer_.HighResolution(), GetParam().expectHighResolution);
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_TRUE(ExpiresSoon()) << tick;
  }
}

TEST_P(ClickTimerTest, NothingWaitsBeforeTheFirstPeriodHasPassed) {
  ASSERT_TRUE(Start(kLongMs));
  Sleep(kSeveralPeriodsMs);
  EXPECT_EQ(WaitingExpiries(), 0);
}

// Nothing takes the expiries while the periods pass, so the next one is never armed.
TEST_P(ClickTimerTest, AtMostOneExpiryWaitsHoweverManyPeriodsPass) {
  ASSERT_TRUE(Start(kShortMs));
  Sleep(20 * kShortMs);
  EXPECT_EQ(WaitingExpiries(), 1);
  Sleep(kSeveralPeriodsMs);
  EXPECT_EQ(WaitingExpiries(), 0);
}

TEST_P(ClickTimerTest, ANewStartDropsTheWaitingExpiryAndCountsTheNewPeriodFromNow) {
  ASSERT_TRUE(Start(kShortMs));
  ASSERT_TRUE(ExpiresSoon());
  Sleep(kSeveralPeriodsMs);
  ASSERT_TRUE(Start(kLongMs));
  EXPECT_EQ(WaitingExpiries(), 0);
  Sleep(kSeveralPeriodsMs);
  EXPECT_EQ(WaitingExpiries(), 0);
}

TEST_P(ClickTimerTest, AStopDropsTheWaitingExpiryAndEndsTheTicks) {
  ASSERT_TRUE(Start(kShortMs));
  Sleep(kSeveralPeriodsMs);
  timer_.Stop();
  EXPECT_FALSE(timer_.Running());
  EXPECT_EQ(WaitingExpiries(), 0);
  EXPECT_FALSE(timer_.TakeExpiry());

  // Restarted later, it counts from the restart, not from before the stop.
  ASSERT_TRUE(Start(kLongMs));
  Sleep(kSeveralPeriodsMs);
  EXPECT_EQ(WaitingExpiries(), 0);
}

// A period under 1 ms runs as SetTimer runs it, at 10 ms.
TEST_P(ClickTimerTest, APeriodUnderOneMillisecondStillTicks) {
  for (const std::int32_t period : {0, -5}) {
    SCOPED_TRACE(period);
    ASSERT_TRUE(Start(period));
    EXPECT_EQ(timer_.PeriodMs(), 10);
    EXPECT_TRUE(ExpiresSoon());
  }
}

// A plain timer keeps a period shorter than the clock's default tick only with the clock raised;
// the raise lasts while such a period runs, and not a moment longer.
TEST_P(ClickTimerTest, TheSystemClockIsRaisedOnlyWhileAPlainTimerRunsAShortPeriod) {
  const int raisedForShort = GetParam().expectHighResolution ? 0 : 1;
  ASSERT_TRUE(Start(5));
  EXPECT_EQ(services_.raisedClock, raisedForShort);
  ASSERT_TRUE(Start(kShortMs));
  EXPECT_EQ(services_.raisedClock, 0);
  ASSERT_TRUE(Start(1));
  EXPECT_EQ(services_.raisedClock, raisedForShort);
  timer_.Stop();
  EXPECT_EQ(services_.raisedClock, 0);
}

INSTANTIATE_TEST_SUITE_P(EverySystem, ClickTimerTest, ::testing::ValuesIn(kSystems),
                         [](const ::testing::TestParamInfo<System>& info) {
                           return std::string(info.param.name);
                         });

// A system that gives no timer at all: the caller must tick some other way.
TEST(ClickTimerWithoutTimers, StartSaysSo) {
  class NoTimers final : public TimerServices {
    HANDLE CreateTimer(bool /*highResolution*/) override { return nullptr; }
  } services;
  ClickTimer timer(services, kExpiry);
  EXPECT_FALSE(timer.Start(nullptr, kShortMs));
  EXPECT_FALSE(timer.Running());
}

}  // namespace
}  // namespace pindrel
