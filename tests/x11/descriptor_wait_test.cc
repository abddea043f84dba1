#include "platform/x11/input/descriptor_wait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace pindrel::x11 {
namespace {

// A pipe whose read end is the descriptor waited for; closed by the destructor.
class Pipe {
 public:
  Pipe() { EXPECT_EQ(pipe(ends_.data()), 0); }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    for (const int fd : ends_) {
      if (fd >= 0) {
        close(fd);
      }
    }
  }

  int ReadEnd() const { return ends_[0]; }
  int WriteEnd() const { return ends_[1]; }
  void Fill() const { ASSERT_EQ(write(ends_[1], "x", 1), 1); }
  void CloseReadEnd() {
    close(ends_[0]);
    ends_[0] = -1;
  }

 private:
  std::array<int, 2> ends_ = {-1, -1};
};

std::vector<pollfd> EntriesFor(std::initializer_list<int> fds) {
  std::vector<pollfd> entries;
  for (const int fd : fds) {
    entries.push_back({.fd = fd, .events = POLLIN, .revents = 0});
  }
  return entries;
}

TEST(DescriptorWait, ReportsTheReadyDescriptorsOfEachWaitAsPollWould) {
  DescriptorWait wait;
  Pipe quiet;
  Pipe ready;
  ready.Fill();
  std::vector<pollfd> entries = EntriesFor({quiet.ReadEnd(), ready.ReadEnd()});
  entries[0].revents = POLLIN;  // left over from an earlier wait
  EXPECT_EQ(wait.Wait(entries, 0), 1);
  EXPECT_EQ(entries[0].revents, 0);
  EXPECT_EQ(entries[1].revents, POLLIN);

  // The same set again, then the ready pipe first: the set is what each wait is given.
  EXPECT_EQ(wait.Wait(entries, 0), 1);
  entries = EntriesFor({ready.ReadEnd(), quiet.ReadEnd()});
  EXPECT_EQ(wait.Wait(entries, 0), 1);
  EXPECT_EQ(entries[0].revents, POLLIN);
  EXPECT_EQ(entries[1].revents, 0);
}

TEST(DescriptorWait, ADescriptorLeftOutOfTheSetNoLongerWakesIt) {
  DescriptorWait wait;
  Pipe x;
  Pipe watch;
  std::vector<pollfd> entries = EntriesFor({x.ReadEnd(), watch.ReadEnd()});
  EXPECT_EQ(wait.Wait(entries, 0), 0);
  watch.Fill();
  entries = EntriesFor({x.ReadEnd()});
  EXPECT_EQ(wait.Wait(entries, 0), 0);
  entries = EntriesFor({x.ReadEnd(), watch.ReadEnd()});
  EXPECT_EQ(wait.Wait(entries, 0), 1);
  EXPECT_EQ(entries[1].revents, POLLIN);
}

// A timer stopped and started again between two waits: its new descriptor gets the old number.
TEST(DescriptorWait, AForgottenNumberThatComesBackIsWatchedAnew) {
  DescriptorWait wait;
  Pipe first;
  const int number = first.ReadEnd();
  std::vector<pollfd> entries = EntriesFor({number});
  EXPECT_EQ(wait.Wait(entries, 0), 0);
  wait.Forget(number);
  first.CloseReadEnd();
  Pipe second;
  ASSERT_EQ(second.ReadEnd(), number);
  second.Fill();
  EXPECT_EQ(wait.Wait(entries, 0), 1);
  EXPECT_EQ(entries[0].revents, POLLIN);
}

// A connection with requests still to send asks to be woken when it can write, and then no longer.
TEST(DescriptorWait, ADescriptorIsWatchedForTheEventsItAsksForAtEachWait) {
  DescriptorWait wait;
  Pipe pipe;
  std::vector<pollfd> entries = {{.fd = pipe.WriteEnd(), .events = POLLIN, .revents = 0}};
  EXPECT_EQ(wait.Wait(entries, 0), 0);
  entries[0].events = POLLIN | POLLOUT;
  EXPECT_EQ(wait.Wait(entries, 0), 1);
  EXPECT_EQ(entries[0].revents, POLLOUT);
  entries[0].events = POLLIN;
  EXPECT_EQ(wait.Wait(entries, 0), 0);
  EXPECT_EQ(entries[0].revents, 0);
}

TEST(DescriptorWait, AClosedWriteEndIsReported) {
  DescriptorWait wait;
  std::array<int, 2> ends = {};
  ASSERT_EQ(pipe(ends.data()), 0);
  close(ends[1]);
  std::vector<pollfd> entries = EntriesFor({ends[0]});
  EXPECT_EQ(wait.Wait(entries, 0), 1);
  EXPECT_NE(entries[0].revents & POLLHUP, 0);
  close(ends[0]);
}

}  // namespace
}  // namespace pindrel::x11
