// The six boxes' texts kept in the settings file when the user asks the program to remember
// them: put back into the boxes at start, written when they change (at most once a second) and
// at the end. Each write reads the file afresh and changes only these six lines, so what the user
// or another copy wrote there meanwhile is kept, and replaces the file whole.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "options/settings_file.h"
#include "platform/platform_ops.h"

namespace pindrel {

class RememberedTexts {
 public:
  RememberedTexts(std::string path, const SettingsDocument& document, LineEnd lineEnd);

  // Puts the texts the file holds into their boxes; a box the file says nothing of keeps its own.
  void Restore(PlatformOps& platform) const;

  // Writes the boxes' texts when they differ from those last written, looking at them at most
  // once a second. False when the file could not be read or replaced.
  bool SaveWhenChanged(PlatformOps& platform, std::int64_t nowMs);
  // Writes the boxes' texts now if they changed since the last write.
  bool SaveNow(PlatformOps& platform);

 private:
  using Texts = std::array<std::string, kRememberedTextNames.size()>;

  static Texts ReadBoxes(PlatformOps& platform);
  bool Write(PlatformOps& platform, const Texts& texts);

  std::string path_;
  LineEnd lineEnd_;
  std::array<std::optional<std::string>, kRememberedTextNames.size()> restored_;
  std::optional<Texts> written_;
  std::optional<std::int64_t> lastLookMs_;
};

}  // namespace pindrel
