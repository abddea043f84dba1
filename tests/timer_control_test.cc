#include "clicker/timer_control.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake/fake_desktop.h"

namespace pindrel {
namespace {

class TickLog : public ControlEvents {
 public:
  explicit TickLog(const FakeDesktop& desktop) : desktop_(desktop) {}
  void OnEvent(Control, ControlEvent event, std::int32_t, std::int32_t) override {
    if (event == ControlEvent::Periodic) {
      times.push_back(desktop_.Now());
    }
  }
  std::vector<std::int64_t> times;

 private:
  const FakeDesktop& desktop_;
};

class TimerControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop.CreateMainWindow(ticks);
    desktop.RunMessageLoop();
  }

  FakeDesktop desktop;
  TickLog ticks{desktop};
  TimerControl timer{Control::时钟_模拟点击};
};

TEST_F(TimerControlTest, StartsOnCreationOnlyWithAPeriod) {
  TimerControl status{Control::时钟_提示};
  status.StartOnCreation(desktop);
  timer.StartOnCreation(desktop);
  EXPECT_EQ(desktop.TimerPeriod(Control::时钟_提示), 100);
  EXPECT_EQ(desktop.TimerPeriod(Control::时钟_模拟点击), std::nullopt);
}

TEST_F(TimerControlTest, ANewPeriodStartsACountdownFromTheWrite) {
  desktop.AdvanceClock(500);
  timer.WritePeriod(desktop, 2641);
  desktop.AdvanceClock(6000);
  EXPECT_EQ(ticks.times, (std::vector<std::int64_t>{3141, 5782}));
}

TEST_F(TimerControlTest, RewritingThePeriodDoesNotRestartTheCountdown) {
  timer.WritePeriod(desktop, 2641);
  desktop.AdvanceClock(1000);
  timer.WritePeriod(desktop, 2641);
  desktop.AdvanceClock(2000);
  EXPECT_EQ(ticks.times, (std::vector<std::int64_t>{2641}));
}

TEST_F(TimerControlTest, AChangedPeriodRestartsTheCountdown) {
  timer.WritePeriod(desktop, 2641);
  desktop.AdvanceClock(1000);
  timer.WritePeriod(desktop, 3000);
  desktop.AdvanceClock(7000);
  EXPECT_EQ(ticks.times, (std::vector<std::int64_t>{4000, 7000}));
}

TEST_F(TimerControlTest, ANegativePeriodStopsAndCountsAsZero) {
  timer.WritePeriod(desktop, 2641);
  timer.WritePeriod(desktop, -5);
  EXPECT_EQ(timer.Period(), 0);
  EXPECT_EQ(desktop.TimerPeriod(Control::时钟_模拟点击), std::nullopt);
  timer.WritePeriod(desktop, 0);
  desktop.AdvanceClock(10000);
  EXPECT_TRUE(ticks.times.empty());
}

}  // namespace
}  // namespace pindrel
