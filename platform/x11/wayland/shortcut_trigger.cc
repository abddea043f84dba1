#include "platform/x11/wayland/shortcut_trigger.h"

#include <array>
#include <string_view>

#include "platform/platform_ops.h"

namespace pindrel::x11 {

namespace {

struct NamedKey {
  std::uint32_t key;
  std::string_view name;
};

// The keys that are no run of letters, digits or function keys, by their keysym names.
constexpr std::array kSingleKeys = {
    NamedKey{0x08, "BackSpace"}, NamedKey{0x09, "Tab"},           NamedKey{0x0D, "Return"},
    NamedKey{0x13, "Pause"},     NamedKey{vk::kEscape, "Escape"}, NamedKey{0x20, "space"},
    NamedKey{0x21, "Prior"},     NamedKey{0x22, "Next"},          NamedKey{0x23, "End"},
    NamedKey{0x24, "Home"},      NamedKey{0x25, "Left"},          NamedKey{0x26, "Up"},
    NamedKey{0x27, "Right"},     NamedKey{0x28, "Down"},          NamedKey{0x2C, "Print"},
    NamedKey{0x2D, "Insert"},    NamedKey{0x2E, "Delete"},        NamedKey{0x6A, "KP_Multiply"},
    NamedKey{0x6B, "KP_Add"},    NamedKey{0x6D, "KP_Subtract"},   NamedKey{0x6E, "KP_Decimal"},
    NamedKey{0x6F, "KP_Divide"}, NamedKey{0x91, "Scroll_Lock"},
};

struct NamedModifier {
  std::uint32_t flag;
  std::string_view name;
};

constexpr std::array kModifiers = {
    NamedModifier{kModControl, "CTRL"},
    NamedModifier{kModAlt, "ALT"},
    NamedModifier{kModShift, "SHIFT"},
    NamedModifier{kModWin, "LOGO"},
};

constexpr std::uint32_t kAllModifiers = kModAlt | kModControl | kModShift | kModWin;

// Appended rather than concatenated: GCC 12 at -O3 warns of an overlap in `"F" + std::string`.
std::string NumberedName(std::string_view prefix, std::uint32_t number) {
  std::string name(prefix);
  name.append(std::to_string(number));
  return name;
}

}  // namespace

std::optional<std::string> KeysymName(std::uint32_t key) {
  if (key >= 'A' && key <= 'Z') {
    return std::string(1, static_cast<char>(key - 'A' + 'a'));
  }
  if (key >= '0' && key <= '9') {
    return std::string(1, static_cast<char>(key));
  }
  if (key >= 0x70 && key <= 0x87) {
    return NumberedName("F", key - 0x70 + 1);
  }
  if (key >= 0x60 && key <= 0x69) {
    return NumberedName("KP_", key - 0x60);
  }
  for (const NamedKey& named : kSingleKeys) {
    if (named.key == key) {
      return std::string(named.name);
    }
  }
  return std::nullopt;
}

std::optional<std::string> PortalTrigger(std::uint32_t modifiers, std::uint32_t key) {
  if ((modifiers & ~kAllModifiers) != 0) {
    return std::nullopt;
  }
  std::optional<std::string> name = KeysymName(key);
  if (!name) {
    return std::nullopt;
  }
  std::string trigger;
  for (const NamedModifier& modifier : kModifiers) {
    if ((modifiers & modifier.flag) != 0) {
      trigger.append(modifier.name).append("+");
    }
  }
  return trigger + *name;
}

}  // namespace pindrel::x11
