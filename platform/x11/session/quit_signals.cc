#include "platform/x11/session/quit_signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace pindrel::x11 {

QuitSignals::QuitSignals() {
  sigset_t signals = {};
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  if (pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0) {
    return;
  }
  descriptor_ = signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
  if (descriptor_ < 0) {
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
  }
}

QuitSignals::~QuitSignals() {
  if (descriptor_ >= 0) {
    close(descriptor_);
  }
}

bool QuitSignals::Take() {
  bool arrived = false;
  signalfd_siginfo info = {};
  while (descriptor_ >= 0 && read(descriptor_, &info, sizeof info) == sizeof info) {
    arrived = true;
  }
  return arrived;
}

}  // namespace pindrel::x11
