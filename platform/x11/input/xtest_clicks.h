// The clicks of the other buttons, double clicks and held presses, made through XTest. A held
// press is left down and released later from the message loop, which asks NextStepInMs how long
// it may sleep and calls MakeDueSteps when it wakes; nothing waits inside a click. A click that
// comes while a press is held, the left click of LeftClickAt among them, first releases that
// press through ReleaseHeld, and so does the end of the program.
//
// In a Wayland session, where XTest reaches X11 windows only, a click goes instead through the
// desktop's own service (a PressService) whenever that service can make it.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/platform_ops.h"
#include "platform/x11/input/press_schedule.h"
#include "ui/geometry.h"

namespace pindrel::x11 {

// Makes presses with the desktop's own means: the pointer moved to a point on the root and a
// button of the program's pressed or released there.
class PressService {
 public:
  virtual bool CanPress() const = 0;
  virtual void Press(Point at, MouseButton button, bool down) = 0;

 protected:
  ~PressService() = default;
};

// Readies Xlib's XTest side, which asks the server about XTest and the input extensions it works
// with, so that the first click does not wait for those answers.
void ReadyXTest(Display* display);

class XTestClicks {
 public:
  explicit XTestClicks(Display* display) : display_(display) {}
  XTestClicks(const XTestClicks&) = delete;
  XTestClicks& operator=(const XTestClicks&) = delete;
  ~XTestClicks() { ReleaseHeld(); }

  // Clicks go through `service` (which must outlive the clicks) whenever it can press.
  void UseService(PressService& service) { service_ = &service; }
  // Releases a press still held, moves the pointer to the root point `at` and clicks there.
  void Click(Point at, const ClickStyle& style);
  void ReleaseHeld();
  // Makes the steps whose time has come: a held press's release, a double click's second press.
  void MakeDueSteps();
  // How long poll() may sleep before the next step is due: -1 while no press is held.
  int NextStepInMs() const;

 private:
  void Make(const std::vector<ButtonStep>& steps);

  Display* display_;
  PressSchedule schedule_;
  PressService* service_ = nullptr;
  // Where the scheduled presses go: the service (whose steps carry the program's buttons) or
  // XTest (physical buttons), and the point they are made at.
  bool throughService_ = false;
  Point at_;
};

}  // namespace pindrel::x11
