// SIGTERM and SIGINT as requests to close the program: they are blocked and read from a signalfd
// in the event loop, so nothing runs inside a signal handler and the program ends through its
// ordinary shutdown. The signals are blocked in the thread that creates this and in the threads it
// starts later; one that reaches a thread started before (the start-up loads', which end early)
// ends the program at once, as by default.
#pragma once

namespace pindrel::x11 {

class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  // The signals stay blocked: the program is ending then, and one arriving late is ignored rather
  // than ending it by signal in the middle of its shutdown.
  ~QuitSignals();

  // Readable when a signal has arrived; -1 when no signalfd could be made (the signals then keep
  // their default action).
  int Descriptor() const { return descriptor_; }
  // Reads away the signals that have arrived; whether any did.
  bool Take();

 private:
  int descriptor_ = -1;
};

}  // namespace pindrel::x11
