// Reads the command line and writes the help and version texts.
#include "app/command_line.h"

#include <algorithm>
#include <array>

#include "app/version.h"

namespace pindrel {
namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitUsage = 2;

constexpr std::array<std::string_view, 3> kHelpSpellings = {"-h", "--help", "/?"};
constexpr std::array<std::string_view, 2> kVersionSpellings = {"-V", "--version"};

constexpr std::string_view kOptionPrefix = "--";
constexpr std::string_view kConfigName = "config";
constexpr std::string_view kConfigValues = "the name of a settings file";

template <std::size_t N>
bool IsOneOf(std::string_view argument, const std::array<std::string_view, N>& spellings) {
  return std::find(spellings.begin(), spellings.end(), argument) != spellings.end();
}

// The Chinese help of an option: its values and what it does.
struct ChineseRow {
  std::string_view name;
  std::string_view values;
  std::string_view help;
};

constexpr std::string_view kKeyValuesZh = "键名，如 F7、Ctrl+F9、Alt+Shift+Q，或 none";
constexpr std::string_view kYesNoZh = "yes 或 no";

constexpr std::array kChineseRows = {
    ChineseRow{"top-left-key", kKeyValuesZh, "把光标所在的点设为范围的左上角"},
    ChineseRow{"bottom-right-key", kKeyValuesZh, "把光标所在的点设为范围的右下角"},
    ChineseRow{"start-key", kKeyValuesZh, "开始点击"},
    ChineseRow{"hide-key", kKeyValuesZh, "隐藏窗口，再按一次显示"},
    ChineseRow{"quit-key", kKeyValuesZh, "退出 Pindrel"},
    ChineseRow{
        "quit-key-scope", "desktop 或 window",
        "退出键在整个桌面起作用，或只在 Pindrel 的窗口活动时起作用（不占用其他程序的这个键）"},
    ChineseRow{"start-key-action", "restart 或 toggle",
               "点击时按开始键：重新开始（重新随机选取间隔），或停止点击"},
    ChineseRow{"button", "primary、secondary 或 middle", "点击所用的鼠标按键：主键、副键或中键"},
    ChineseRow{"double-click", kYesNoZh, "在每个点双击"},
    ChineseRow{"hold", "0，或 LO-HI（毫秒）",
               "每次按下保持的时间，在 LO 与 HI 之间随机选取；0 为立即松开"},
    ChineseRow{"stop-after-clicks", "0（不停止）或次数", "点击这么多次后停止"},
    ChineseRow{"stop-after-seconds", "0（不停止）或秒数", "开始点击这么多秒后停止"},
    ChineseRow{"corner-stop", kYesNoZh, "把光标推到所在显示器的一个角上时停止点击"},
    ChineseRow{"seed", "0 到 4294967295 之间的数，或 random",
               "随机数生成器的初始状态；random 在每次启动时重新选取"},
    ChineseRow{"remember", kYesNoZh, "下次启动时恢复六个输入框的内容"},
    ChineseRow{"topmost", kYesNoZh, "窗口总在其他窗口之上"},
};

const ChineseRow* ChineseRowOf(std::string_view name) {
  const auto row = std::find_if(kChineseRows.begin(), kChineseRows.end(),
                                [&](const ChineseRow& r) { return r.name == name; });
  return row == kChineseRows.end() ? nullptr : &*row;
}

// What an option takes, as its rejection line says it.
std::string_view ValuesOf(std::string_view name) {
  if (name == kConfigName) {
    return kConfigValues;
  }
  const std::span<const OptionRow> table = OptionTable();
  const auto row =
      std::find_if(table.begin(), table.end(), [&](const OptionRow& r) { return r.name == name; });
  return row == table.end() ? std::string_view() : row->values;
}

// Whether `value` is one the option `name` takes on the command line.
bool TakesValue(std::string_view name, std::string_view value) {
  if (name == kConfigName) {
    return !value.empty();
  }
  Options scratch;
  return ApplyOption(scratch, name, value);
}

CommandLineChoice Rejection(std::string_view rejected, RejectionReason reason,
                            std::string_view value = {}) {
  CommandLineChoice choice{CommandLineRequest::kReject, rejected};
  choice.reason = reason;
  choice.rejectedValue = value;
  return choice;
}

// The lines of the settings in one language: the option's name, then its help, then its values
// and default beneath it, both in the column after the widest name.
template <typename Describe>
std::string SettingLines(std::string_view defaultWord, Describe describe) {
  constexpr std::size_t kColumn = 24;
  const Options defaults;
  std::string lines;
  for (const OptionRow& row : OptionTable()) {
    const auto [values, help] = describe(row);
    std::string name = "  --" + std::string(row.name);
    name.resize(std::max(kColumn, name.size() + 2), ' ');
    lines += name;
    lines += help;
    lines += '\n';
    lines += std::string(kColumn, ' ');
    lines += values;
    lines += defaultWord;
    lines += OptionValue(defaults, row.name);
    lines += '\n';
  }
  return lines;
}

}  // namespace

CommandLineChoice ChooseFromCommandLine(std::span<const std::string_view> arguments) {
  CommandLineChoice choice;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    if (IsOneOf(argument, kHelpSpellings)) {
      choice.request = CommandLineRequest::kShowHelp;
      continue;
    }
    if (IsOneOf(argument, kVersionSpellings)) {
      if (choice.request == CommandLineRequest::kRun) {
        choice.request = CommandLineRequest::kShowVersion;
      }
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string_view written = argument.substr(0, equals);
    const std::string_view name =
        written.starts_with(kOptionPrefix) ? written.substr(kOptionPrefix.size()) : "";
    if (name != kConfigName && !IsOptionName(name)) {
      return Rejection(argument, RejectionReason::kUnknownArgument);
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (index + 1 < arguments.size()) {
      value = arguments[++index];
    } else {
      return Rejection(written, RejectionReason::kMissingValue);
    }
    if (!TakesValue(name, value)) {
      return Rejection(written, RejectionReason::kBadValue, value);
    }
    if (name == kConfigName) {
      choice.configPath = std::string(value);
    } else {
      choice.settings.push_back({std::string(name), std::string(value)});
    }
  }
  return choice;
}

Options WithCommandLineSettings(Options options, const CommandLineChoice& choice) {
  for (const OptionSetting& setting : choice.settings) {
    ApplyOption(options, setting.name, setting.value);
  }
  return options;
}

int ExitStatusAfter(CommandLineRequest request) {
  return request == CommandLineRequest::kReject ? kExitUsage : kExitSuccess;
}

std::string UsageText() {
  std::string text =
      "Usage: pindrel [--help | --version]\n"
      "       pindrel [--config FILE] [--NAME=VALUE | --NAME VALUE]...\n"
      "Clicks the left mouse button at random points of a screen rectangle.\n"
      "  F7, F8  mark the rectangle's top-left and bottom-right corners at the cursor\n"
      "  F9      starts clicking, with a random pause between the two bounds in milliseconds\n"
      "  F4      hides the window and shows it again\n"
      "  Esc     ends Pindrel\n"
      "Options:\n"
      "  -h, --help, /?  print this help and exit\n"
      "  -V, --version   print the version and exit\n"
      "  --config FILE   read the settings from FILE instead of the usual settings file\n"
      "Settings: each is also a line NAME = VALUE of the settings file; given on the command "
      "line,\n"
      "it holds for that run only. A key is F1 to F24, A to Z, 0 to 9, NumPad0 to NumPad9, Esc,\n"
      "Tab, Enter, Space, Backspace, Pause, Insert, Delete, Home, End, PageUp, PageDown, Left, "
      "Up,\n"
      "Right, Down, PrintScreen, ScrollLock, Add, Subtract, Multiply, Divide or Decimal, after "
      "any\n"
      "of Ctrl+, Alt+, Shift+ and Win+ (the Super key on X11).\n";
  text += SettingLines("; default ",
                       [](const OptionRow& row) { return std::pair(row.values, row.help); });
  text +=
      "\n"
      "用法：pindrel [--help | --version]\n"
      "      pindrel [--config 文件] [--名称=值 | --名称 值]...\n"
      "在屏幕上的一个矩形范围内随机点击鼠标左键。\n"
      "  F7、F8  把光标所在的点设为范围的左上角、右下角\n"
      "  F9      开始点击，每次点击间隔在两个毫秒数之间随机选取\n"
      "  F4      隐藏窗口，再按一次显示\n"
      "  Esc     退出 Pindrel\n"
      "选项：\n"
      "  -h, --help, /?  显示本帮助后退出\n"
      "  -V, --version   显示版本后退出\n"
      "  --config 文件   从这个文件读取设置，而不是从通常的设置文件\n"
      "设置：每一项也可以在设置文件中写成一行“名称 = 值”；在命令行上给出的只对这一次运行有效。\n"
      "键名为 F1 到 F24、A 到 Z、0 到 9、NumPad0 到 NumPad9、Esc、Tab、Enter、Space、Backspace、\n"
      "Pause、Insert、Delete、Home、End、PageUp、PageDown、Left、Up、Right、Down、PrintScreen、\n"
      "ScrollLock、Add、Subtract、Multiply、Divide 或 Decimal，前面可以加 Ctrl+、Alt+、Shift+、\n"
      "Win+（在 X11 上为 Super 键）。\n";
  text += SettingLines("；默认 ", [](const OptionRow& row) {
    const ChineseRow* chinese = ChineseRowOf(row.name);
    return chinese == nullptr ? std::pair(row.values, row.help)
                              : std::pair(chinese->values, chinese->help);
  });
  return text;
}

std::string VersionText() {
  std::string text = "pindrel ";
  text += kVersion;
  text +=
      "\nCopyright (c) 2026 the Pindrel developers\n"
      "MIT License: free to use, copy, change and pass on; no warranty.\n";
  return text;
}

std::string RejectionLine(std::string_view rejected) {
  std::string line = rejected.starts_with('-') || rejected.starts_with('/')
                         ? "pindrel: unknown option '"
                         : "pindrel: unexpected argument '";
  line += rejected;
  line += "'\n";
  return line;
}

std::string RejectionLine(const CommandLineChoice& choice) {
  if (choice.reason == RejectionReason::kUnknownArgument) {
    return RejectionLine(choice.rejected);
  }
  std::string_view name = choice.rejected;
  name.remove_prefix(std::min(name.size(), kOptionPrefix.size()));
  const std::string what = " (" + std::string(ValuesOf(name)) + ")\n";
  if (choice.reason == RejectionReason::kMissingValue) {
    return "pindrel: " + std::string(choice.rejected) + " needs a value" + what;
  }
  return "pindrel: " + std::string(choice.rejected) + " does not take '" +
         std::string(choice.rejectedValue) + "'" + what;
}

std::string AnswerText(const CommandLineChoice& choice) {
  switch (choice.request) {
    case CommandLineRequest::kShowHelp:
      return UsageText();
    case CommandLineRequest::kShowVersion:
      return VersionText();
    case CommandLineRequest::kReject:
      // A value the option does not take is answered by its one line, which says what it takes;
      // an argument the program does not know, by the usage as well.
      return choice.reason == RejectionReason::kUnknownArgument
                 ? RejectionLine(choice) + UsageText()
                 : RejectionLine(choice);
    case CommandLineRequest::kRun:
      break;
  }
  return {};
}

}  // namespace pindrel
