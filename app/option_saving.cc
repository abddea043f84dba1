#include "app/option_saving.h"

#include <optional>
#include <string>

namespace pindrel {

bool SaveOptions(PlatformOps& platform, std::string_view path, LineEnd lineEnd,
                 const Options& options, std::span<const std::string_view> names) {
  if (path.empty()) {
    return false;
  }
  bool missing = false;
  const std::optional<std::string> bytes = platform.ReadFileContent(path, missing);
  if (!bytes && !missing) {
    return false;
  }
  SettingsDocument document = SettingsDocument::Parse(bytes.value_or(""), lineEnd);
  Options inFile;
  document.ReadOnto(inFile);
  bool changed = false;
  for (const std::string_view name : names) {
    const std::string value = OptionValue(options, name);
    if (value != OptionValue(inFile, name) && document.Set(name, value)) {
      changed = true;
    }
  }
  return !changed || platform.ReplaceFileContent(path, document.Text());
}

}  // namespace pindrel
