#include "app/settings_menu.h"

#include <array>
#include <utility>

#include "app/key_texts.h"

namespace pindrel {

namespace {

constexpr std::int32_t kSecondsPerMinute = 60;

MenuChoice SetOption(std::string_view name, std::string value) {
  MenuChoice choice;
  choice.name = name;
  choice.value = std::move(value);
  return choice;
}

MenuChoice Act(MenuChoice::Kind kind, KeyAction action = KeyAction::TopLeft) {
  MenuChoice choice;
  choice.kind = kind;
  choice.action = action;
  return choice;
}

MenuItem Separator() {
  return {};
}

MenuItem Submenu(std::string text, std::vector<MenuItem> items) {
  MenuItem item;
  item.text = std::move(text);
  item.submenu = std::move(items);
  return item;
}

std::string HoldText(const HoldRange& hold) {
  if (hold.shortestMs == hold.longestMs) {
    return std::to_string(hold.shortestMs) + " 毫秒";
  }
  return std::to_string(hold.shortestMs) + "–" + std::to_string(hold.longestMs) + " 毫秒";
}

std::string SecondsText(std::int32_t seconds) {
  if (seconds % kSecondsPerMinute == 0) {
    return std::to_string(seconds / kSecondsPerMinute) + " 分钟";
  }
  return std::to_string(seconds) + " 秒";
}

}  // namespace

const Menu& SettingsMenu::Build(const Options& options) {
  choices_.clear();
  menu_.items = {
      Keys(options),
      Check("退出键只在本窗口有效", options, "quit-key-scope", "window", "desktop"),
      Check("启动键再按停止", options, "start-key-action", "toggle", "restart"),
      Separator(),
      Radio("鼠标按键", options, "button",
            {{"左键", "primary"}, {"右键", "secondary"}, {"中键", "middle"}}, ""),
      Check("双击", options, "double-click", "yes", "no"),
      Radio("按住时长", options, "hold",
            {{"立即松开", "0"},
             {"20–60 毫秒", "20-60"},
             {"50–150 毫秒", "50-150"},
             {"100–300 毫秒", "100-300"}},
            HoldText(options.hold)),
      Radio("点击次数上限", options, "stop-after-clicks",
            {{"不限", "0"}, {"10", "10"}, {"100", "100"}, {"1000", "1000"}, {"10000", "10000"}},
            std::to_string(options.stopAfterClicks)),
      Radio("定时停止", options, "stop-after-seconds",
            {{"不限", "0"},
             {"1 分钟", "60"},
             {"5 分钟", "300"},
             {"30 分钟", "1800"},
             {"60 分钟", "3600"}},
            SecondsText(options.stopAfterSeconds)),
      Check("鼠标移到屏幕角落时停止", options, "corner-stop", "yes", "no"),
      Separator(),
      Check("每次启动随机顺序", options, "seed", "random", "1"),
      Check("窗口置顶", options, "topmost", "yes", "no"),
      Check("记住设置", options, "remember", "yes", "no"),
      Separator(),
      Item("打开设置文件", Act(MenuChoice::Kind::OpenSettingsFile)),
  };
  return menu_;
}

std::optional<MenuChoice> SettingsMenu::ChoiceOf(std::int32_t command) const {
  if (command < 1 || static_cast<std::size_t>(command) > choices_.size()) {
    return std::nullopt;
  }
  return choices_[static_cast<std::size_t>(command) - 1];
}

MenuItem SettingsMenu::Item(std::string text, MenuChoice choice) {
  choices_.push_back(std::move(choice));
  MenuItem item;
  item.text = std::move(text);
  item.command = static_cast<std::int32_t>(choices_.size());
  return item;
}

// A check item: choosing it sets the option to the other of its two values.
MenuItem SettingsMenu::Check(std::string text, const Options& options, std::string_view name,
                             std::string_view on, std::string_view off) {
  const bool isOn = OptionValue(options, name) == on;
  MenuItem item = Item(std::move(text), SetOption(name, std::string(isOn ? off : on)));
  item.mark = MenuMark::Check;
  item.marked = isOn;
  return item;
}

MenuItem SettingsMenu::Radio(std::string text, const Options& options, std::string_view name,
                             std::vector<Preset> presets, std::string ownText) {
  const std::string current = OptionValue(options, name);
  bool shown = false;
  for (const Preset& preset : presets) {
    shown = shown || preset.value == current;
  }
  if (!shown) {
    presets.push_back({std::move(ownText), current});
  }
  std::vector<MenuItem> items;
  for (Preset& preset : presets) {
    const bool chosen = preset.value == current;
    MenuItem item = Item(std::move(preset.text), SetOption(name, std::move(preset.value)));
    item.mark = MenuMark::Radio;
    item.marked = chosen;
    items.push_back(std::move(item));
  }
  return Submenu(std::move(text), std::move(items));
}

MenuItem SettingsMenu::Keys(const Options& options) {
  std::vector<MenuItem> items;
  for (const KeyAction action : {KeyAction::TopLeft, KeyAction::BottomRight, KeyAction::Start,
                                 KeyAction::Hide, KeyAction::Quit}) {
    MenuItem item =
        Item(std::string(KeyActionName(action)), Act(MenuChoice::Kind::TakeKey, action));
    item.hint = ShownKeyName(options, action);
    items.push_back(std::move(item));
  }
  items.push_back(Separator());
  items.push_back(Item("恢复默认", Act(MenuChoice::Kind::DefaultKeys)));
  return Submenu("快捷键", std::move(items));
}

}  // namespace pindrel
