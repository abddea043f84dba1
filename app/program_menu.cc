// The program's side of the settings menu: opening it, applying the item chosen, taking a new key
// for an action and opening the settings file.
#include <array>
#include <string>
#include <vector>

#include "app/key_texts.h"
#include "app/option_saving.h"
#include "app/program.h"

namespace pindrel {

namespace {

constexpr std::string_view kCannotSave = "无法保存设置文件";
constexpr std::string_view kCannotOpen = "无法打开设置文件";

namespace key {
constexpr std::uint32_t kEnter = 0x0D;
constexpr std::uint32_t kSpace = 0x20;
constexpr std::uint32_t kLeft = 0x25;
constexpr std::uint32_t kDown = 0x28;
}  // namespace key

// The keys the menu itself reads: taken from the program while the menu is open, so that Esc
// closes the menu and never ends the program.
bool MenuReadsKey(const KeyChord& chord) {
  return chord.modifiers == 0 &&
         (chord.key == vk::kEscape || chord.key == key::kEnter || chord.key == key::kSpace ||
          (chord.key >= key::kLeft && chord.key <= key::kDown));
}

Options KeysLeftToMenu(const Options& options) {
  Options left = options;
  for (KeyChord& chord : left.keys) {
    if (MenuReadsKey(chord)) {
      chord = {};
    }
  }
  return left;
}

std::optional<KeyAction> ActionWithKey(const Options& options, const KeyChord& chord) {
  for (std::size_t index = 0; index < kKeyActionCount; ++index) {
    if (options.keys[index] == chord) {
      return static_cast<KeyAction>(index);
    }
  }
  return std::nullopt;
}

// A key the settings file could name again: one with a name the options read back.
bool NamedKey(const KeyChord& chord) {
  return !chord.IsNone() && ParseKeyChord(KeyChordName(chord)) == chord;
}

std::vector<std::string_view> AllOptionNames() {
  std::vector<std::string_view> names;
  for (const OptionRow& row : OptionTable()) {
    names.push_back(row.name);
  }
  return names;
}

}  // namespace

void Program::OpenSettingsMenu(Point at) {
  if (menuOpen_ || !platform_.IsMainWindowAlive()) {
    return;
  }
  if (takingKey_) {
    const KeyAction action = *takingKey_;
    EndTakingKey("已取消，" + std::string(KeyActionName(action)) + "键仍为 " +
                 ShownKeyName(settings_.options, action));
  }
  const Options whileOpen = KeysLeftToMenu(settings_.options);
  if (whileOpen.keys != settings_.options.keys) {
    UnregisterHotkeys(platform_, registry_, hotkeys_);
    RegisterHotkeys(platform_, registry_, hotkeys_, whileOpen);
    keysLeftToMenu_ = true;
  }
  menuOpen_ = true;
  platform_.OpenMenu(menu_.Build(settings_.options), at);
}

void Program::OnMenuClosed(std::int32_t command) {
  if (!menuOpen_) {
    return;
  }
  menuOpen_ = false;
  if (keysLeftToMenu_) {
    keysLeftToMenu_ = false;
    RegisterKeysAgain();
  }
  const std::optional<MenuChoice> choice = menu_.ChoiceOf(command);
  if (!choice || !platform_.IsMainWindowAlive()) {
    return;
  }
  switch (choice->kind) {
    case MenuChoice::Kind::SetOption:
      return ChangeOption(choice->name, choice->value);
    case MenuChoice::Kind::TakeKey:
      return BeginTakingKey(choice->action);
    case MenuChoice::Kind::DefaultKeys: {
      Options next = settings_.options;
      next.keys = Options{}.keys;
      platform_.WriteControlText(Control::提示标签3, "快捷键已恢复默认");
      std::array<std::string_view, kKeyActionCount> names{};
      for (std::size_t index = 0; index < kKeyActionCount; ++index) {
        names[index] = KeyOptionName(static_cast<KeyAction>(index));
      }
      return ChangeOptions(next, names);
    }
    case MenuChoice::Kind::OpenSettingsFile:
      return OpenSettingsFile();
  }
}

void Program::ChangeOption(std::string_view name, std::string_view value) {
  Options next = settings_.options;
  if (ApplyOption(next, name, value)) {
    const std::array names{name};
    ChangeOptions(next, names);
  }
}

// Applies `next` at once: the keys, the texts that name them, the window's place among the
// others, the generator; clicking goes on, under the new rules. Then the options `names` are
// written to the settings file while the program remembers its settings.
void Program::ChangeOptions(const Options& next, std::span<const std::string_view> names) {
  const Options before = settings_.options;
  settings_.options = next;
  settings_.chosen = true;
  if (before.keys != next.keys || before.quitKeyScope != next.quitKeyScope) {
    RegisterKeysAgain();
  }
  RenameKeys(platform_, before, next);
  NameCaptureKeys();
  if (before.topmost != next.topmost) {
    platform_.SetTopmost(next.topmost);
  }
  if (before.seed != next.seed) {
    random_ = RandomSource(next.seed.fromSystem ? platform_.SystemRandomNumber() : next.seed.value);
  }
  if (before.remember != next.remember) {
    FollowRemembering(next.remember);
  } else if (next.remember) {
    SaveChangedOptions(names);
  }
}

// Turned on, the file gets every option as the program has it and the boxes' texts from now on;
// turned off, it gets that alone, so the next start does not remember either.
void Program::FollowRemembering(bool remember) {
  if (!remember) {
    settings_.remembered.reset();
    const std::array names{std::string_view("remember")};
    return SaveChangedOptions(names);
  }
  SaveChangedOptions(AllOptionNames());
  bool missing = false;
  const std::optional<std::string> bytes =
      settings_.path.empty() ? std::nullopt : platform_.ReadFileContent(settings_.path, missing);
  if (bytes) {
    settings_.remembered.emplace(settings_.path, SettingsDocument::Parse(*bytes, settings_.lineEnd),
                                 settings_.lineEnd);
  }
}

void Program::SaveChangedOptions(std::span<const std::string_view> names) {
  if (!SaveOptions(platform_, settings_.path, settings_.lineEnd, settings_.options, names)) {
    platform_.WriteControlText(Control::提示标签3, kCannotSave);
  }
}

// No key acts while one is being taken, so that the key the user presses reaches the window
// whatever it is now.
void Program::BeginTakingKey(KeyAction action) {
  takingKey_ = action;
  UnregisterHotkeys(platform_, registry_, hotkeys_);
  platform_.BeginKeyCapture();
  platform_.WriteControlText(Control::提示标签3,
                             "请按新的" + std::string(KeyActionName(action)) + "键，Esc 取消");
}

void Program::OnKeyCaptured(std::uint32_t modifiers, std::uint32_t key) {
  if (!takingKey_) {
    return;
  }
  const KeyAction action = *takingKey_;
  const std::string actionName(KeyActionName(action));
  const KeyChord chord{modifiers, key};
  if (chord == KeyChord{0, vk::kEscape}) {
    return EndTakingKey("已取消，" + actionName + "键仍为 " +
                        ShownKeyName(settings_.options, action));
  }
  if (!NamedKey(chord)) {
    return EndTakingKey("这个键不能用作快捷键，未更改");
  }
  if (chord == settings_.options.KeyOf(action)) {
    return EndTakingKey(actionName + "键仍为 " + KeyChordName(chord));
  }
  if (const std::optional<KeyAction> holder = ActionWithKey(settings_.options, chord)) {
    return EndTakingKey(KeyChordName(chord) + " 已是" + std::string(KeyActionName(*holder)) +
                        "的键，未更改");
  }
  takingKey_.reset();
  platform_.EndKeyCapture();
  Options next = settings_.options;
  next.keys[static_cast<std::size_t>(action)] = chord;
  // A trial registration tells whether the desktop gives the key.
  const std::vector<KeyProblem> problems = RegisterHotkeys(platform_, registry_, hotkeys_, next);
  UnregisterHotkeys(platform_, registry_, hotkeys_);
  for (const KeyProblem& problem : problems) {
    if (problem.action == action) {
      RegisterKeysAgain();
      platform_.WriteControlText(Control::提示标签3,
                                 KeyChordName(chord) + " 被其他程序占用，未更改");
      return;
    }
  }
  platform_.WriteControlText(Control::提示标签3, actionName + "键改为 " + KeyChordName(chord));
  const std::array names{KeyOptionName(action)};
  ChangeOptions(next, names);
}

// Ends the taking of a key with the program's keys as they were.
void Program::EndTakingKey(std::string_view message) {
  takingKey_.reset();
  platform_.EndKeyCapture();
  RegisterKeysAgain();
  platform_.WriteControlText(Control::提示标签3, message);
}

// A missing file is written first with every option listed as a comment, ready to be chosen.
void Program::OpenSettingsFile() {
  if (settings_.path.empty()) {
    platform_.WriteControlText(Control::提示标签3, kCannotOpen);
    return;
  }
  bool missing = false;
  if (!platform_.ReadFileContent(settings_.path, missing) && missing &&
      !platform_.ReplaceFileContent(settings_.path, NewSettingsText(settings_.lineEnd))) {
    platform_.WriteControlText(Control::提示标签3, kCannotSave);
    return;
  }
  if (!platform_.OpenInEditor(settings_.path)) {
    platform_.WriteControlText(Control::提示标签3, kCannotOpen);
  }
}

}  // namespace pindrel
