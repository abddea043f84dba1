#include "platform/x11/session/settings_place.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace pindrel::x11 {

namespace {

constexpr std::string_view kFileInFolder = "/pindrel/pindrel.conf";
constexpr std::string_view kTemporarySuffix = ".new-XXXXXX";
constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kAccessRights = 07777;
// A settings file holds a few hundred bytes; a larger file than this is none.
constexpr off_t kLargestFile = 16 * 1024 * 1024;
// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// A path as the system calls take it; none for an empty one or one that holds a NUL, which would
// name another file than the one meant.
std::optional<std::string> SystemPath(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(path);
}

class OwnedDescriptor {
 public:
  explicit OwnedDescriptor(int fd) : fd_(fd) {}
  OwnedDescriptor(const OwnedDescriptor&) = delete;
  OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
  ~OwnedDescriptor() {
    if (fd_ >= 0) {
      close(fd_);
    }
  }
  int Get() const { return fd_; }
  // Closes it now, for the caller to learn whether the last writes reached the file.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Every missing folder on the way to `folder`, made one after the other.
bool MakeFolders(const std::string& folder) {
  for (std::size_t end = 1; end <= folder.size(); ++end) {
    if (end < folder.size() && folder[end] != '/') {
      continue;
    }
    const std::string part = folder.substr(0, end);
    if (mkdir(part.c_str(), kPrivateFolder) != 0 && errno != EEXIST) {
      return false;
    }
  }
  return true;
}

// The file a path leads to through its links, so that replacing it keeps the links; the path
// itself when it is no link or the links go round in a circle.
std::string FileBehindLinks(const std::string& path) {
  std::string file = path;
  for (int link = 0; link < kMostLinks; ++link) {
    struct stat status = {};
    if (lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return file;
    }
    std::array<char, PATH_MAX> target = {};
    const ssize_t length = readlink(file.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
      return path;
    }
    const std::string_view leadsTo(target.data(), static_cast<std::size_t>(length));
    file =
        leadsTo.front() == '/' ? std::string(leadsTo) : FolderOf(file) + "/" + std::string(leadsTo);
  }
  return path;
}

// A new file of its own beside `path` (mkstemp's name is unique, so two copies of the program
// writing at once never share one), with the folders made when missing; its name is left in
// `name`.
int CreateTemporaryBeside(const std::string& path, std::string& name) {
  const auto create = [&] {
    std::vector<char> pattern(path.begin(), path.end());
    pattern.insert(pattern.end(), kTemporarySuffix.begin(), kTemporarySuffix.end());
    pattern.push_back('\0');
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    name = pattern.data();
    return fd;
  };
  const int fd = create();
  if (fd >= 0 || errno != ENOENT || !MakeFolders(FolderOf(path))) {
    return fd;
  }
  return create();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The new file gets the old one's access rights; mkstemp made it the user's alone.
bool KeepRights(int fd, const std::string& path) {
  struct stat old = {};
  if (stat(path.c_str(), &old) != 0) {
    return errno == ENOENT;
  }
  return fchmod(fd, old.st_mode & kAccessRights) == 0;
}

// The rename is made lasting by flushing the folder that holds the file.
void FlushFolder(const std::string& folder) {
  const OwnedDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Get() >= 0) {
    fsync(directory.Get());
  }
}

std::string UserDatabaseHome() {
  std::array<char, 4096> buffer = {};
  passwd entry = {};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr) {
    return {};
  }
  return found->pw_dir;
}

}  // namespace

std::string SettingsPathFrom(const char* configHome, const char* home, const char* userHome) {
  if (IsAbsolute(configHome)) {
    return std::string(configHome) + std::string(kFileInFolder);
  }
  const char* base = IsAbsolute(home) ? home : userHome;
  if (!IsAbsolute(base)) {
    return {};
  }
  return std::string(base) + "/.config" + std::string(kFileInFolder);
}

// The user database is asked only when the environment names no home: the look-up reads the
// system's name-service configuration and the password file, all for a path the variables give.
std::string DefaultSettingsPath() {
  const char* configHome = getenv("XDG_CONFIG_HOME");
  const char* home = getenv("HOME");
  const std::string userHome =
      IsAbsolute(configHome) || IsAbsolute(home) ? std::string() : UserDatabaseHome();
  return SettingsPathFrom(configHome, home, userHome.c_str());
}

std::optional<std::string> ReadWholeFile(std::string_view path, bool& missing) {
  missing = false;
  const std::optional<std::string> name = SystemPath(path);
  if (!name) {
    return std::nullopt;
  }
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const OwnedDescriptor file(open(name->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) {
    missing = errno == ENOENT;
    return std::nullopt;
  }
  struct stat status = {};
  if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size > kLargestFile) {
    return std::nullopt;
  }
  std::string bytes;
  std::array<char, 65536> buffer = {};
  for (;;) {
    const ssize_t got = read(file.Get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return std::nullopt;
    }
    if (got == 0) {
      return bytes;
    }
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() > static_cast<std::size_t>(kLargestFile)) {
      return std::nullopt;
    }
  }
}

bool ReplaceWholeFile(std::string_view path, std::string_view bytes) {
  const std::optional<std::string> given = SystemPath(path);
  if (!given) {
    return false;
  }
  const std::string target = FileBehindLinks(*given);
  std::string temporary;
  OwnedDescriptor file(CreateTemporaryBeside(target, temporary));
  if (file.Get() < 0) {
    return false;
  }
  const bool written =
      KeepRights(file.Get(), target) && WriteAll(file.Get(), bytes) && fsync(file.Get()) == 0;
  const bool closed = file.Close();
  if (!written || !closed || rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  FlushFolder(FolderOf(target));
  return true;
}

}  // namespace pindrel::x11
