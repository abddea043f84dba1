// The desktop's cursor as the program's coordinate path reaches it: reading where the cursor is,
// moving it and clicking the primary button where it stands. Positions are pixels of the virtual
// screen as Windows gives them to a program aware of every monitor's scale: device pixels, origin
// at the primary monitor's top-left, negative left of it and above it. Nothing on the path scales
// them, whatever the scale of the window or of the monitor the point is on, so a point read is
// the point stored and the point clicked.
#pragma once

#include <windows.h>

namespace pindrel {

class CursorServices {
 public:
  // False when the desktop cannot tell (for one, while another desktop has the input).
  virtual bool Read(POINT& at) = 0;
  // False when the cursor could not be moved there.
  virtual bool MoveTo(POINT at) = 0;
  virtual void ClickPrimaryButton() = 0;

 protected:
  ~CursorServices() = default;
};

// Moves the cursor to `at`, where it stays. A cursor already there is not moved again: moving it
// is the costly part of a click (an X round trip under Wine). False when the cursor could not be
// moved, so that no click lands wherever it was.
bool PutCursorAt(CursorServices& cursor, POINT at);

// Windows' own cursor.
class DesktopCursor final : public CursorServices {
 public:
  bool Read(POINT& at) override;
  bool MoveTo(POINT at) override;
  void ClickPrimaryButton() override;
};

}  // namespace pindrel
