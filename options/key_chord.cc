#include "options/key_chord.h"

#include <algorithm>
#include <array>

#include "options/ascii_words.h"

namespace pindrel {

namespace {

struct NamedKey {
  std::string_view name;
  std::uint32_t key;
};

// Keys with a name of their own; letters, digits, F1 to F24 and NumPad0 to NumPad9 are worked out.
// The first name of a key is the one shown.
constexpr std::array kNamedKeys = {
    NamedKey{"Esc", vk::kEscape},  NamedKey{"Escape", vk::kEscape},
    NamedKey{"Tab", 0x09},         NamedKey{"Enter", 0x0D},
    NamedKey{"Return", 0x0D},      NamedKey{"Space", 0x20},
    NamedKey{"Backspace", 0x08},   NamedKey{"Pause", 0x13},
    NamedKey{"PageUp", 0x21},      NamedKey{"PageDown", 0x22},
    NamedKey{"End", 0x23},         NamedKey{"Home", 0x24},
    NamedKey{"Left", 0x25},        NamedKey{"Up", 0x26},
    NamedKey{"Right", 0x27},       NamedKey{"Down", 0x28},
    NamedKey{"PrintScreen", 0x2C}, NamedKey{"Insert", 0x2D},
    NamedKey{"Delete", 0x2E},      NamedKey{"ScrollLock", 0x91},
    NamedKey{"Multiply", 0x6A},    NamedKey{"Add", 0x6B},
    NamedKey{"Subtract", 0x6D},    NamedKey{"Decimal", 0x6E},
    NamedKey{"Divide", 0x6F},
};

struct NamedModifier {
  std::string_view name;
  std::uint32_t flag;
};

// In the order names show them.
constexpr std::array kModifiers = {
    NamedModifier{"Ctrl", kModControl},
    NamedModifier{"Alt", kModAlt},
    NamedModifier{"Shift", kModShift},
    NamedModifier{"Win", kModWin},
};

constexpr std::uint32_t kFirstFunctionKey = 0x70;  // F1
constexpr std::uint32_t kFunctionKeys = 24;
constexpr std::uint32_t kFirstNumPadKey = 0x60;  // NumPad0
constexpr std::string_view kNumPad = "NumPad";
constexpr std::string_view kNone = "none";

// A number of one or two digits without a leading zero; none otherwise.
std::optional<std::uint32_t> SmallNumber(std::string_view digits) {
  if (digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) {
    return std::nullopt;
  }
  const std::optional<std::uint64_t> value = NumberUpTo(digits, 99);
  if (!value) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(*value);
}

std::optional<std::uint32_t> KeyNamed(std::string_view name) {
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(AsciiUpper(name[0]));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      return c;
    }
    return std::nullopt;
  }
  if ((name[0] == 'F' || name[0] == 'f')) {
    const std::optional<std::uint32_t> number = SmallNumber(name.substr(1));
    if (number && *number >= 1 && *number <= kFunctionKeys) {
      return kFirstFunctionKey + *number - 1;
    }
  }
  if (name.size() == kNumPad.size() + 1 && SameWord(name.substr(0, kNumPad.size()), kNumPad)) {
    const std::optional<std::uint32_t> digit = SmallNumber(name.substr(kNumPad.size()));
    if (digit) {
      return kFirstNumPadKey + *digit;
    }
  }
  for (const NamedKey& named : kNamedKeys) {
    if (SameWord(named.name, name)) {
      return named.key;
    }
  }
  return std::nullopt;
}

std::string NameOfKey(std::uint32_t key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    return std::string(1, static_cast<char>(key));
  }
  if (key >= kFirstFunctionKey && key < kFirstFunctionKey + kFunctionKeys) {
    std::string name = "F";
    name += std::to_string(key - kFirstFunctionKey + 1);
    return name;
  }
  if (key >= kFirstNumPadKey && key < kFirstNumPadKey + 10) {
    return std::string(kNumPad) + std::to_string(key - kFirstNumPadKey);
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) {
      return std::string(named.name);
    }
  }
  // A key no name above knows, as its code in hexadecimal.
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string hex;
  do {
    hex.insert(hex.begin(), kHexDigits[key % 16]);
    key /= 16;
  } while (key != 0);
  return "0x" + hex;
}

}  // namespace

std::optional<KeyChord> ParseKeyChord(std::string_view text) {
  text = WithoutBlanks(text);
  if (SameWord(text, kNone)) {
    return KeyChord{};
  }
  KeyChord chord;
  while (!text.empty()) {
    const std::size_t plus = text.find('+');
    // A lone "+" at the end is no key name: "Ctrl++" names nothing.
    const std::string_view part = WithoutBlanks(text.substr(0, plus));
    text = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
    if (plus != std::string_view::npos && text.empty()) {
      return std::nullopt;
    }
    const auto modifier =
        std::find_if(kModifiers.begin(), kModifiers.end(),
                     [&](const NamedModifier& m) { return SameWord(m.name, part); });
    if (modifier != kModifiers.end()) {
      if ((chord.modifiers & modifier->flag) != 0) {
        return std::nullopt;
      }
      chord.modifiers |= modifier->flag;
      continue;
    }
    const std::optional<std::uint32_t> key = part.empty() ? std::nullopt : KeyNamed(part);
    if (!key || chord.key != 0) {
      return std::nullopt;
    }
    chord.key = *key;
  }
  if (chord.key == 0) {
    return std::nullopt;
  }
  return chord;
}

std::string KeyChordName(const KeyChord& chord) {
  if (chord.IsNone()) {
    return std::string(kNone);
  }
  std::string name;
  for (const NamedModifier& modifier : kModifiers) {
    if ((chord.modifiers & modifier.flag) != 0) {
      name.append(modifier.name).append("+");
    }
  }
  return name + NameOfKey(chord.key);
}

}  // namespace pindrel
