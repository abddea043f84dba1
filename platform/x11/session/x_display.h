// The connection to the X server and the program's X error handling. An X error never ends the
// program: errors of requests made inside an ErrorTrap are counted for the caller (a refused key
// grab, for instance), any other error is reported on stderr and otherwise ignored. Losing the
// connection (the server ended or went away) ends the program at once with one line on stderr and
// exit code 1: nothing can be shown or clicked any more, and no grab outlives the connection.
#pragma once

#include <X11/Xlib.h>

#include <memory>

namespace pindrel::x11 {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

// The display named by DISPLAY, with the error handlers installed; null when it cannot be opened.
DisplayConnection OpenDisplay();

// Writes the requests Xlib holds to the server and reads nothing. XFlush then also tries to read
// what the server sent, twice, which a program that waits for its connection to become readable
// anyway does not need: whatever arrives wakes it.
void SendRequests(Display* display);

// Counts the X errors caused by the requests made while it lives. Traps do not nest.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display);
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  ~ErrorTrap();

  // Waits until the server has handled every request made so far; the number of errors since the
  // trap was set.
  int Sync();

 private:
  Display* display_;
  unsigned long syncedUpTo_;
};

}  // namespace pindrel::x11
