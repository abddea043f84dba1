// What the user's options add to the clicking: how each click is made (the button, a double
// click, how long each press is held) and when the clicking stops by itself (after a number of
// clicks, after a number of seconds, or when the pointer is pushed into a corner of its monitor).
// The defaults add nothing: left clicks released at once, until the user stops them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "options/options.h"
#include "platform/platform_ops.h"
#include "values/random_source.h"

namespace pindrel {

class ClickRules {
 public:
  // The hold times are drawn from a generator of their own, seeded with `holdSeed`, so that the
  // points and pauses stay those of the program's generator.
  ClickRules(const Options& options, std::uint32_t holdSeed);

  // The clicking has started (or started anew) at `nowMs`: the counts begin again.
  void OnStart(std::int64_t nowMs);

  // How the next click is made.
  ClickStyle NextStyle();
  // A click was made at `at`.
  void OnClick(Point at);

  // Why the clicking must stop now, as the status line says it; none while it may go on.
  std::optional<std::string_view> StopReason(PlatformOps& platform, std::int64_t nowMs) const;
  // Whether StopReason must be asked between clicks, not only after them.
  bool WatchesBetweenClicks() const;

 private:
  bool PointerInCorner(PlatformOps& platform) const;

  const Options& options_;
  RandomSource holds_;
  std::int64_t startMs_ = 0;
  std::int32_t clicks_ = 0;
  // The pointer standing where the last click put it is not the user's push into a corner.
  std::optional<Point> lastClick_;
};

}  // namespace pindrel
