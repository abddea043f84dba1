#include "platform/x11/input/periodic_timers.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>
#include <vector>

#include "platform/x11/input/timer_schedule.h"

namespace pindrel::x11 {
namespace {

// Timers of an hour's period never expire while a test runs, so the expiries a test reports through
// the descriptors it marks readable are the only ones there are.
constexpr std::int32_t kHourMs = 3'600'000;
constexpr std::int64_t kNsPerMs = 1'000'000;

std::int64_t NowNs() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return NanosecondsOf(now);
}

// The click timer leads, as in the program; the others lie before and after it in control order.
class TimerTableTest : public ::testing::Test {
 protected:
  static constexpr Control kLead = Control::时钟_模拟点击;
  static constexpr Control kBefore = Control::提示标签9;
  static constexpr Control kAfter = Control::时钟_提示;

  // The poll entries of the running timers, those of `readable` reported readable.
  std::vector<pollfd> Reporting(std::initializer_list<Control> readable) const {
    std::vector<pollfd> fds;
    timers_.AddPollEntries(fds);
    for (Control timer : readable) {
      for (pollfd& entry : fds) {
        if (entry.fd == timers_.DescriptorOf(timer)) {
          entry.revents = POLLIN;
        }
      }
    }
    return fds;
  }

  std::vector<Control> Take(std::initializer_list<Control> readable, std::int64_t nowNs) {
    timers_.TakeExpiries(Reporting(readable), nowNs, expiries_);
    std::vector<Control> posted;
    for (const TimerExpiry& expiry : expiries_) {
      posted.push_back(expiry.timer);
    }
    return posted;
  }

  TimerTable timers_{kLead};
  std::vector<TimerExpiry> expiries_;
};

TEST_F(TimerTableTest, ExpiriesComeLeadFirstAndOneAtATimePerTimer) {
  for (Control timer : {kBefore, kLead, kAfter}) {
    timers_.Start(timer, kHourMs);
  }
  EXPECT_TRUE(timers_.AnyRunning());
  EXPECT_EQ(Reporting({}).size(), 3u);
  EXPECT_EQ(Take({kBefore, kLead, kAfter}, NowNs()),
            (std::vector<Control>{kLead, kAfter, kBefore}));
  EXPECT_EQ(Take({kBefore, kLead, kAfter}, NowNs()), std::vector<Control>{})
      << "each has an expiry waiting";
  EXPECT_TRUE(timers_.Deliver({kBefore, 1}));
  EXPECT_EQ(Take({kBefore}, NowNs()), std::vector<Control>{kBefore});

  timers_.Stop(kLead);
  EXPECT_EQ(Reporting({}).size(), 2u);
  EXPECT_EQ(timers_.DescriptorOf(kLead), -1);
  timers_.Start(kLead, kHourMs);
  EXPECT_FALSE(timers_.Deliver({kLead, 2})) << "an expiry of the earlier start";
  timers_.StopAll();
  EXPECT_FALSE(timers_.AnyRunning());
  EXPECT_EQ(Take({}, NowNs()), std::vector<Control>{});
  EXPECT_EQ(timers_.PollTimeoutMs(NowNs()), -1);
}

// Another timer's expiry that comes while the lead is due within kGiveWayNs waits for the lead's
// own and then comes right after it; the wait is until the lead is due, or none when it stops.
TEST_F(TimerTableTest, AnotherTimerGivesWayToTheLeadDueSoon) {
  const std::int64_t started = NowNs();
  timers_.Start(kLead, 1000);
  timers_.Start(kAfter, kHourMs);
  // The lead is due a millisecond later, and a little more by the time its start took.
  const std::int64_t leadDueSoon = started + 999 * kNsPerMs;
  EXPECT_EQ(Take({kAfter}, leadDueSoon), std::vector<Control>{});
  EXPECT_GE(timers_.PollTimeoutMs(leadDueSoon), 1);
  EXPECT_LE(timers_.PollTimeoutMs(leadDueSoon), 4);
  EXPECT_EQ(Take({}, leadDueSoon), std::vector<Control>{}) << "still held back";
  EXPECT_EQ(Take({kLead}, leadDueSoon), (std::vector<Control>{kLead, kAfter}));
  EXPECT_EQ(timers_.PollTimeoutMs(leadDueSoon), -1);

  EXPECT_TRUE(timers_.Deliver({kAfter, 2}));
  EXPECT_EQ(Take({kAfter}, leadDueSoon), std::vector<Control>{});
  timers_.Stop(kLead);
  EXPECT_EQ(timers_.PollTimeoutMs(leadDueSoon), 0);
  EXPECT_EQ(Take({}, leadDueSoon), std::vector<Control>{kAfter});
}

}  // namespace
}  // namespace pindrel::x11
