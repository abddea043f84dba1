#include "app/key_texts.h"

#include <array>

#include "options/key_chord.h"
#include "ui/control_table.h"

namespace pindrel {

namespace {

constexpr std::string_view kNoKey = "无";

struct KeyedText {
  Control control;
  std::string_view text;
};

// The texts that name keys, as the control table has them.
constexpr std::array kKeyedTexts = {
    KeyedText{Control::MainWindow, kMainWindow.title},
    KeyedText{Control::提示标签9, kMainWindow.title},
    KeyedText{Control::提示标签7, kTopLeftPrompt},
    KeyedText{Control::提示标签8, "按F8获取"},
};

struct DefaultName {
  KeyAction action;
  std::string_view name;
};

constexpr std::array kDefaultNames = {
    DefaultName{KeyAction::TopLeft, "F7"}, DefaultName{KeyAction::BottomRight, "F8"},
    DefaultName{KeyAction::Start, "F9"},   DefaultName{KeyAction::Hide, "F4"},
    DefaultName{KeyAction::Quit, "Esc"},
};

// `text` with each default key's name replaced by the chosen key's; true in `changed` when any
// replaced name differs.
std::string Renamed(std::string_view text, const Options& options, bool& changed) {
  std::string renamed;
  while (!text.empty()) {
    bool matched = false;
    for (const DefaultName& key : kDefaultNames) {
      if (text.starts_with(key.name)) {
        const std::string shown = ShownKeyName(options, key.action);
        changed = changed || shown != key.name;
        renamed += shown;
        text.remove_prefix(key.name.size());
        matched = true;
        break;
      }
    }
    if (!matched) {
      renamed += text.front();
      text.remove_prefix(1);
    }
  }
  return renamed;
}

}  // namespace

std::string_view KeyActionName(KeyAction action) {
  switch (action) {
    case KeyAction::TopLeft:
      return "取左上角";
    case KeyAction::BottomRight:
      return "取右下角";
    case KeyAction::Start:
      return "启动";
    case KeyAction::Hide:
      return "隐藏/显示";
    case KeyAction::Quit:
      break;
  }
  return "退出";
}

std::string ShownKeyName(const Options& options, KeyAction action) {
  const KeyChord& chord = options.KeyOf(action);
  return chord.IsNone() ? std::string(kNoKey) : KeyChordName(chord);
}

void NameChosenKeys(PlatformOps& platform, const Options& options) {
  for (const KeyedText& keyed : kKeyedTexts) {
    bool changed = false;
    const std::string text = Renamed(keyed.text, options, changed);
    if (changed) {
      platform.WriteControlText(keyed.control, text);
    }
  }
  // The start button's pictures name F9; without a start key they name none.
  const KeyChord& start = options.KeyOf(KeyAction::Start);
  if (start != KeyChord{0, vk::kF9}) {
    platform.SetStartKeyCaption(start.IsNone() ? std::string() : KeyChordName(start));
  }
}

void RenameKeys(PlatformOps& platform, const Options& before, const Options& after) {
  for (const KeyedText& keyed : kKeyedTexts) {
    bool changed = false;
    const std::string was = Renamed(keyed.text, before, changed);
    const std::string now = Renamed(keyed.text, after, changed);
    if (now != was) {
      platform.WriteControlText(keyed.control, now);
    }
  }
  const KeyChord& start = after.KeyOf(KeyAction::Start);
  if (start != before.KeyOf(KeyAction::Start)) {
    platform.SetStartKeyCaption(start.IsNone() ? std::string() : KeyChordName(start));
  }
}

}  // namespace pindrel
