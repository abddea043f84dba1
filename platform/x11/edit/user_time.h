// The server time of the user's latest key or button press, which the window manager is told with
// every request to activate the window and in _NET_WM_USER_TIME: from it the manager decides
// whether the window may take the focus from the one the user works in. Server times are
// milliseconds in 32 bits that wrap around after about 49.7 days, so "later" is decided modulo
// 2^32: a time less than half that range ahead of another is the later one.
#pragma once

#include <optional>

namespace pindrel::x11 {

// Whether the server time `candidate` comes after `reference`.
bool IsLaterServerTime(unsigned long candidate, unsigned long reference);

class LatestUserTime {
 public:
  // Keeps `time` when it comes after the time kept; 0 (CurrentTime, what a sent event may carry)
  // is no time at all. True when `time` is kept.
  bool Note(unsigned long time);
  // None until the user has pressed a key.
  std::optional<unsigned long> Get() const { return latest_; }

 private:
  std::optional<unsigned long> latest_;
};

}  // namespace pindrel::x11
