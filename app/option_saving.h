// Writes the options the user changed in the running program into the settings file.
#pragma once

#include <span>
#include <string_view>

#include "options/options.h"
#include "options/settings_file.h"
#include "platform/platform_ops.h"

namespace pindrel {

// Reads the file at `path` afresh and sets each option of `names` whose value in `options`
// differs from what the file gives (its lines over the defaults), keeping everything else of the
// file, then replaces it whole. A file that holds nothing to change is left alone. False when
// there is no path, the file exists but cannot be read (it is then never overwritten), or it
// cannot be replaced.
bool SaveOptions(PlatformOps& platform, std::string_view path, LineEnd lineEnd,
                 const Options& options, std::span<const std::string_view> names);

}  // namespace pindrel
