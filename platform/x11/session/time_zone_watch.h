// When the clock must read the time zone again. localtime_r keeps the zone it first read, and
// tzset() reads it again only when the zone file behind it (/etc/localtime) has changed, which
// it learns by a stat of that file at every call. Instead of that stat once a second, the file and
// its folder are watched with inotify, and tzset() is called after a change only: the program
// still follows a change of the time zone made while it runs (a file rewritten in place, or
// replaced by another file or another link).
//
// With TZ set, the C library keeps the zone TZ named whatever changes on disk, so nothing is
// watched and the zone is never read again. Where inotify cannot watch the folder, the zone is
// read again once a second, as tzset() alone would have it.
#pragma once

#include <cstdint>
#include <string>

namespace pindrel::x11 {

class TimeZoneWatch {
 public:
  // Watches `folder`/`name` (the system's zone file: "/etc", "localtime"), unless `zoneNamed`
  // (TZ is set).
  TimeZoneWatch(const std::string& folder, const std::string& name, bool zoneNamed);
  TimeZoneWatch(const TimeZoneWatch&) = delete;
  TimeZoneWatch& operator=(const TimeZoneWatch&) = delete;
  ~TimeZoneWatch();

  // Readable when the watch has reports; -1 when nothing is watched.
  int Descriptor() const { return inotifyFd_; }
  // Takes the reports that have arrived, without waiting.
  void ReadReports();
  // Whether the zone must be read again before a reading of the clock at `nowSeconds`.
  bool NeedsRead(std::int64_t nowSeconds);

 private:
  void WatchFile();
  bool IsZoneFileEvent(int watch, std::uint32_t mask, const char* name) const;

  std::string folder_;
  std::string name_;
  bool zoneNamed_;
  int inotifyFd_ = -1;
  int folderWatch_ = -1;
  int fileWatch_ = -1;
  bool changed_ = false;
  std::int64_t readAt_ = -1;  // the second of the last read, without a watch
};

}  // namespace pindrel::x11
