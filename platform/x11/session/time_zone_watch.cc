#include "platform/x11/session/time_zone_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>

namespace pindrel::x11 {

namespace {

// In the folder: the zone file written, or replaced by another file or link, or removed.
constexpr std::uint32_t kFolderEvents =
    IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM;
// In the folder: the zone file's name now leads to another file, or to none.
constexpr std::uint32_t kRenamingEvents = IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM;
// On the file the name leads to (a link is followed): its content or times changed, or it went.
constexpr std::uint32_t kFileGoneEvents = IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t kFileEvents = IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | kFileGoneEvents;

}  // namespace

TimeZoneWatch::TimeZoneWatch(const std::string& folder, const std::string& name, bool zoneNamed)
    : folder_(folder), name_(name), zoneNamed_(zoneNamed) {
  if (zoneNamed_) {
    return;
  }
  inotifyFd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotifyFd_ < 0) {
    return;
  }
  folderWatch_ = inotify_add_watch(inotifyFd_, folder_.c_str(), kFolderEvents | IN_ONLYDIR);
  if (folderWatch_ < 0) {
    close(inotifyFd_);
    inotifyFd_ = -1;
    return;
  }
  WatchFile();
}

TimeZoneWatch::~TimeZoneWatch() {
  if (inotifyFd_ >= 0) {
    close(inotifyFd_);
  }
}

// Watches what the zone file's name leads to now; a missing file is watched again once the
// folder reports it.
void TimeZoneWatch::WatchFile() {
  if (fileWatch_ >= 0) {
    inotify_rm_watch(inotifyFd_, fileWatch_);
  }
  fileWatch_ = inotify_add_watch(inotifyFd_, (folder_ + "/" + name_).c_str(), kFileEvents);
}

void TimeZoneWatch::ReadReports() {
  alignas(inotify_event) std::array<char, 4096> reports;
  for (;;) {
    const ssize_t bytes = read(inotifyFd_, reports.data(), reports.size());
    if (bytes <= 0) {
      return;
    }
    bool rewatch = false;
    for (ssize_t at = 0; at < bytes;) {
      const auto* event = reinterpret_cast<const inotify_event*>(reports.data() + at);
      if (IsZoneFileEvent(event->wd, event->mask, event->len > 0 ? event->name : "")) {
        changed_ = true;
        const std::uint32_t moves = event->wd == folderWatch_ ? kRenamingEvents : kFileGoneEvents;
        rewatch = rewatch || (event->mask & moves) != 0;
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    if (rewatch) {
      WatchFile();
    }
  }
}

bool TimeZoneWatch::IsZoneFileEvent(int watch, std::uint32_t mask, const char* name) const {
  if (watch == folderWatch_) {
    return (mask & kFolderEvents) != 0 && name_ == name;
  }
  return watch == fileWatch_ && (mask & kFileEvents) != 0;
}

[[gnu::hot]] bool TimeZoneWatch::NeedsRead(std::int64_t nowSeconds) {
  if (zoneNamed_) {
    return false;
  }
  if (inotifyFd_ < 0) {
    const bool newSecond = nowSeconds != readAt_;
    readAt_ = nowSeconds;
    return newSecond;
  }
  const bool changed = changed_;
  changed_ = false;
  return changed;
}

}  // namespace pindrel::x11
