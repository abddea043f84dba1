// The settings menu: built afresh from the program's options each time it opens, so that it shows
// the state the program is in, and what each of its items does when chosen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "options/options.h"
#include "ui/menu.h"

namespace pindrel {

struct MenuChoice {
  enum class Kind : std::uint8_t {
    SetOption,         // sets option `name` to `value`, as the settings file would
    TakeKey,           // takes the next key pressed as the key of `action`
    DefaultKeys,       // gives every action its default key back
    OpenSettingsFile,  // opens the settings file in the system's editor
  };
  Kind kind = Kind::SetOption;
  std::string_view name;
  std::string value;
  KeyAction action = KeyAction::TopLeft;
};

class SettingsMenu {
 public:
  // The menu for `options`; the items' commands stay valid until the next Build.
  const Menu& Build(const Options& options);
  // What the item with `command` does; none for 0 or a command this menu never gave out.
  std::optional<MenuChoice> ChoiceOf(std::int32_t command) const;

 private:
  MenuItem Item(std::string text, MenuChoice choice);
  MenuItem Check(std::string text, const Options& options, std::string_view name,
                 std::string_view on, std::string_view off);
  struct Preset {
    std::string text;
    std::string value;
  };
  // A submenu of radio items, one per preset, with the option's own value added as an item of its
  // own when it is none of them.
  MenuItem Radio(std::string text, const Options& options, std::string_view name,
                 std::vector<Preset> presets, std::string ownText);
  MenuItem Keys(const Options& options);

  Menu menu_;
  std::vector<MenuChoice> choices_;  // the choice of command N at N - 1
};

}  // namespace pindrel
