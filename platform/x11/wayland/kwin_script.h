// The small KWin script through which the program learns where the cursor is on a Plasma
// Wayland desktop, where the X server sees the pointer only over X11 windows. KWin runs the
// script; it reports workspace.cursorPos as the text "X,Y" in a D-Bus call to an object the
// program exports: once at start, then at once after each move, so that a key pressed right
// after the mouse stopped finds the new point, and never twice for the same point. (A report
// held back to spare a fast-moving mouse's calls came after a key pressed at once, which then
// took the point before.)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/geometry.h"

namespace pindrel::x11 {

struct CursorReportTarget {
  std::string_view service;  // the program's unique bus name
  std::string_view path;
  std::string_view interface;
  std::string_view method;
};

// The script's JavaScript text, calling `target` with one string argument.
std::string CursorScriptText(const CursorReportTarget& target);

// The point of a report "X,Y" (whole numbers, either may be negative); none for any other text.
std::optional<Point> ParseCursorReport(std::string_view report);

}  // namespace pindrel::x11
