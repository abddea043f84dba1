#include "app/start_settings.h"

#include <vector>

namespace pindrel {

namespace {

constexpr std::string_view kCannotRead = "无法读取设置文件，使用默认设置";

// The first line that could not be used, and how many there are in all.
std::string BadLinesMessage(const std::vector<std::size_t>& badLines) {
  std::string message = "设置文件第" + std::to_string(badLines.front()) + "行无效";
  if (badLines.size() > 1) {
    message += "（共" + std::to_string(badLines.size()) + "行）";
  }
  return message + "，已跳过";
}

}  // namespace

StartSettings LoadStartSettings(PlatformOps& platform, const CommandLineChoice& choice,
                                LineEnd lineEnd) {
  StartSettings settings;
  const std::string path = choice.configPath.value_or(platform.DefaultSettingsPath());
  settings.path = path;
  settings.lineEnd = lineEnd;
  bool missing = true;
  const std::optional<std::string> bytes =
      path.empty() ? std::nullopt : platform.ReadFileContent(path, missing);
  const SettingsDocument document = SettingsDocument::Parse(bytes.value_or(""), lineEnd);
  if (bytes) {
    const std::vector<std::size_t> badLines = document.ReadOnto(settings.options);
    if (!badLines.empty()) {
      settings.startMessage = BadLinesMessage(badLines);
    }
  } else if (!missing) {
    settings.startMessage = kCannotRead;
  }
  settings.options = WithCommandLineSettings(settings.options, choice);
  settings.chosen = !missing || choice.configPath.has_value() || !choice.settings.empty();
  if (settings.options.remember && !path.empty() && (bytes || missing)) {
    settings.remembered.emplace(path, document, lineEnd);
  }
  return settings;
}

}  // namespace pindrel
