// Clicks made as a ClickStyle says: any button, once or twice, each press held a while. The cursor
// is put at the point as for the left click, and a cursor that could not be moved gets no click.
// The swap setting is read at each click, and a press is released with the button it was made
// with, whatever the setting has become meanwhile, so that no button stays down.
//
// Free of timers: a press to be held is left down, and its holder waits the hold and then calls
// EndHold, which releases it and, for the first press of a double click, makes the second one. A
// new click first releases a press still held, and so does ReleaseHeld (at the window's end).
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/platform_ops.h"
#include "platform/win32/input/cursor_services.h"
#include "platform/win32/input/mouse_buttons.h"

namespace pindrel {

class StyledClicks {
 public:
  StyledClicks(CursorServices& cursor, ButtonServices& buttons)
      : cursor_(cursor), buttons_(buttons) {}
  StyledClicks(const StyledClicks&) = delete;
  StyledClicks& operator=(const StyledClicks&) = delete;

  // Clicks at `at`. A double click released at once is sent as one piece of input, its two
  // clicks back to back. Returns how long the press just made is to be held before EndHold, or 0
  // when the click is done.
  std::int32_t Click(POINT at, const ClickStyle& style);

  // The hold has passed: releases the press, and for the first press of a double click makes the
  // second at the same point. Returns how long that one is held, or 0 when the click is done.
  std::int32_t EndHold();

  // Releases the press still held, if any, now; its click ends there.
  void ReleaseHeld();

  bool Holding() const { return held_.has_value(); }

 private:
  struct HeldPress {
    ButtonFlags button;
    POINT at;
    std::int32_t holdMs;
    bool secondPressDue;
  };

  CursorServices& cursor_;
  ButtonServices& buttons_;
  std::optional<HeldPress> held_;
};

}  // namespace pindrel
