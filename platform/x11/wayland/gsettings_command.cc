#include "platform/x11/wayland/gsettings_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/x11/session/plain_signals.h"

extern char** environ;

namespace pindrel::x11 {

namespace {

constexpr const char* kProgram = "gsettings";
constexpr const char* kMissingText =
    "The gsettings program was not found; it is needed to set up GNOME's keyboard shortcuts.";

// More than any list of shortcuts needs; the rest of a longer output is read and dropped so that
// gsettings never blocks on a full pipe.
constexpr std::size_t kMostKept = 1 << 20;

// Both ends of a pipe, closed when it goes.
class Pipe {
 public:
  Pipe() {
    valid_ = pipe2(ends_.data(), O_CLOEXEC) == 0 && AboveStandardStreams(ends_[0]) &&
             AboveStandardStreams(ends_[1]);
  }
  ~Pipe() {
    CloseReadEnd();
    CloseWriteEnd();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool Valid() const { return valid_; }
  int ReadEnd() const { return ends_[0]; }
  int WriteEnd() const { return ends_[1]; }
  void CloseReadEnd() { Close(ends_[0]); }
  void CloseWriteEnd() { Close(ends_[1]); }

 private:
  // A process started with a standard stream closed may get a pipe end numbered 0, 1 or 2,
  // which gsettings' own streams would then overwrite; such an end is moved above them.
  static bool AboveStandardStreams(int& end) {
    if (end > STDERR_FILENO) {
      return true;
    }
    const int moved = fcntl(end, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(end);
    end = moved;
    return moved >= 0;
  }

  static void Close(int& end) {
    if (end >= 0) {
      close(end);
      end = -1;
    }
  }

  std::array<int, 2> ends_ = {-1, -1};
  bool valid_ = false;
};

// Reads both pipes until gsettings has closed them, keeping up to kMostKept bytes of each.
void ReadUntilClosed(Pipe& out, Pipe& err, std::string& outText, std::string& errText) {
  std::array<pollfd, 2> waits = {pollfd{out.ReadEnd(), POLLIN, 0},
                                 pollfd{err.ReadEnd(), POLLIN, 0}};
  std::array<std::string*, 2> texts = {&outText, &errText};
  std::array<char, 4096> buffer{};
  while (waits[0].fd >= 0 || waits[1].fd >= 0) {
    if (poll(waits.data(), waits.size(), -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      return;
    }
    for (std::size_t i = 0; i < waits.size(); ++i) {
      if (waits[i].fd < 0 || waits[i].revents == 0) {
        continue;
      }
      const ssize_t count = read(waits[i].fd, buffer.data(), buffer.size());
      if (count > 0) {
        const std::size_t room = kMostKept - std::min(kMostKept, texts[i]->size());
        texts[i]->append(buffer.data(), std::min(room, static_cast<std::size_t>(count)));
      } else if (count == 0 || errno != EINTR) {
        waits[i].fd = -1;
      }
    }
  }
}

// gsettings starts with stdin from /dev/null, its output into the pipes, and the signals of a
// program of its own.
int Spawn(char* const arguments[], const Pipe& out, const Pipe& err, pid_t& child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.WriteEnd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.WriteEnd(), STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  ResetSignalsForChild(attributes);
  const int result = posix_spawnp(&child, kProgram, &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

std::string CommandText(const std::vector<std::string>& arguments) {
  std::string text(kProgram);
  for (const std::string& argument : arguments) {
    text.append(" ").append(argument);
  }
  return text;
}

// The first line of gsettings' message, which says what went wrong ("No such schema ...").
std::string FirstLine(const std::string& text) {
  const std::size_t end = text.find('\n');
  return text.substr(0, end);
}

std::string ExitText(int status, const std::string& message) {
  std::string text;
  if (WIFSIGNALED(status)) {
    text = std::string("was ended by signal ").append(std::to_string(WTERMSIG(status)));
  } else {
    text = std::string("failed with exit status ").append(std::to_string(WEXITSTATUS(status)));
  }
  const std::string line = FirstLine(message);
  if (!line.empty()) {
    text.append(": ").append(line);
  }
  return text;
}

}  // namespace

bool RunGsettings(const std::vector<std::string>& arguments, std::string& output,
                  std::string& error) {
  std::vector<std::string> words = {kProgram};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  Pipe out;
  Pipe err;
  if (!out.Valid() || !err.Valid()) {
    error = std::string("Could not run gsettings: ").append(std::strerror(errno));
    return false;
  }
  pid_t child = 0;
  const int started = Spawn(argv.data(), out, err, child);
  if (started != 0) {
    error = started == ENOENT
                ? std::string(kMissingText)
                : std::string("Could not run gsettings: ").append(std::strerror(started));
    return false;
  }
  out.CloseWriteEnd();
  err.CloseWriteEnd();
  std::string message;
  output.clear();
  ReadUntilClosed(out, err, output, message);
  out.CloseReadEnd();
  err.CloseReadEnd();
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      error = std::string("Could not wait for gsettings: ").append(std::strerror(errno));
      return false;
    }
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    return true;
  }
  error = CommandText(arguments).append(" ").append(ExitText(status, message));
  return false;
}

}  // namespace pindrel::x11
