// What the user chose for this run: the settings file, with the command line's options over it.
// With neither, the options are the defaults and nothing is said or written.
#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/remembered_texts.h"
#include "options/options.h"
#include "options/settings_file.h"
#include "platform/platform_ops.h"

namespace pindrel {

struct StartSettings {
  Options options;
  // Whether anything was chosen at all: a settings file or an option on the command line. Only
  // then does the status line speak of keys the desktop refused.
  bool chosen = false;
  // Said in the status line once the window is up (a settings line that could not be used, a
  // file that could not be read); empty for nothing.
  std::string startMessage;
  // The boxes' texts in the settings file, while the user has the program remember them.
  std::optional<RememberedTexts> remembered;
  // The settings file (empty when the desktop cannot tell where it goes) and the line end of the
  // lines added to a file that has none yet.
  std::string path;
  LineEnd lineEnd = LineEnd::Lf;
};

// Reads the settings file (the one the command line names, else the desktop's) and applies the
// command line's options over it. New lines of the file end in `lineEnd`.
StartSettings LoadStartSettings(PlatformOps& platform, const CommandLineChoice& choice,
                                LineEnd lineEnd);

}  // namespace pindrel
