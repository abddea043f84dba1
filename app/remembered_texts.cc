#include "app/remembered_texts.h"

#include <utility>

namespace pindrel {

namespace {

// The boxes in the order of kRememberedTextNames.
constexpr std::array kBoxes = {Control::编辑框1, Control::编辑框2, Control::编辑框3,
                               Control::编辑框4, Control::编辑框5, Control::编辑框6};
constexpr std::int64_t kLeastMsBetweenLooks = 1000;

}  // namespace

RememberedTexts::RememberedTexts(std::string path, const SettingsDocument& document,
                                 LineEnd lineEnd)
    : path_(std::move(path)), lineEnd_(lineEnd) {
  Texts inFile;
  bool allInFile = true;
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    restored_[i] = document.Value(kRememberedTextNames[i]);
    allInFile = allInFile && restored_[i].has_value();
    inFile[i] = restored_[i].value_or("");
  }
  // Boxes that come back as the file has them need no write until they change.
  if (allInFile) {
    written_ = inFile;
  }
}

void RememberedTexts::Restore(PlatformOps& platform) const {
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    if (restored_[i]) {
      platform.WriteControlText(kBoxes[i], *restored_[i]);
    }
  }
}

RememberedTexts::Texts RememberedTexts::ReadBoxes(PlatformOps& platform) {
  Texts texts;
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    texts[i] = platform.ReadControlText(kBoxes[i]);
  }
  return texts;
}

// The boxes are looked at once a second at most, so that a status tick between costs nothing.
bool RememberedTexts::SaveWhenChanged(PlatformOps& platform, std::int64_t nowMs) {
  if (lastLookMs_ && nowMs - *lastLookMs_ < kLeastMsBetweenLooks) {
    return true;
  }
  lastLookMs_ = nowMs;
  const Texts texts = ReadBoxes(platform);
  return texts == written_ || Write(platform, texts);
}

bool RememberedTexts::SaveNow(PlatformOps& platform) {
  const Texts texts = ReadBoxes(platform);
  return texts == written_ || Write(platform, texts);
}

// A file that exists but cannot be read is left alone, so that nothing of it is lost.
bool RememberedTexts::Write(PlatformOps& platform, const Texts& texts) {
  bool missing = false;
  const std::optional<std::string> bytes = platform.ReadFileContent(path_, missing);
  if (!bytes && !missing) {
    return false;
  }
  SettingsDocument document = SettingsDocument::Parse(bytes.value_or(""), lineEnd_);
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    document.Set(kRememberedTextNames[i], texts[i]);
  }
  if (!platform.ReplaceFileContent(path_, document.Text())) {
    return false;
  }
  written_ = texts;
  return true;
}

}  // namespace pindrel
