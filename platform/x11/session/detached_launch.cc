#include "platform/x11/session/detached_launch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/x11/session/plain_signals.h"

extern char** environ;

namespace pindrel::x11 {

namespace {

constexpr int kStartFailed = 127;

// The program starts with the signals of a program of its own (ResetSignalsForChild).
bool StartWithPlainSignals(const char* program, char* const arguments[]) {
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) {
    return false;
  }
  ResetSignalsForChild(attributes);
  pid_t started = 0;
  const int result = posix_spawnp(&started, program, nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  return result == 0;
}

}  // namespace

// The middle child only starts the program and reports whether that worked in its exit status;
// glibc's posix_spawnp reports a failed exec as its result.
bool LaunchDetached(const char* program, std::string_view argument) {
  std::string copy(argument);
  char* arguments[] = {const_cast<char*>(program), copy.data(), nullptr};
  const pid_t middle = fork();
  if (middle < 0) {
    return false;
  }
  if (middle == 0) {
    _exit(StartWithPlainSignals(program, arguments) ? 0 : kStartFailed);
  }
  int status = 0;
  while (waitpid(middle, &status, 0) < 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace pindrel::x11
