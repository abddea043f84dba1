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

template <std::size_t N>
bool IsOneOf(std::string_view argument, const std::array<std::string_view, N>& spellings) {
  return std::find(spellings.begin(), spellings.end(), argument) != spellings.end();
}

}  // namespace

CommandLineChoice ChooseFromCommandLine(std::span<const std::string_view> arguments) {
  CommandLineChoice choice;
  for (const std::string_view argument : arguments) {
    if (IsOneOf(argument, kHelpSpellings)) {
      choice.request = CommandLineRequest::kShowHelp;
    } else if (IsOneOf(argument, kVersionSpellings)) {
      if (choice.request == CommandLineRequest::kRun) {
        choice.request = CommandLineRequest::kShowVersion;
      }
    } else {
      return {CommandLineRequest::kReject, argument};
    }
  }
  return choice;
}

int ExitStatusAfter(CommandLineRequest request) {
  return request == CommandLineRequest::kReject ? kExitUsage : kExitSuccess;
}

std::string UsageText() {
  return "Usage: pindrel [--help | --version]\n"
         "Clicks the left mouse button at random points of a screen rectangle.\n"
         "  F7, F8  mark the rectangle's top-left and bottom-right corners at the cursor\n"
         "  F9      starts clicking, with a random pause between the two bounds in milliseconds\n"
         "  F4      hides the window and shows it again\n"
         "  Esc     ends Pindrel\n"
         "Options:\n"
         "  -h, --help, /?  print this help and exit\n"
         "  -V, --version   print the version and exit\n"
         "\n"
         "用法：pindrel [--help | --version]\n"
         "在屏幕上的一个矩形范围内随机点击鼠标左键。\n"
         "  F7、F8  把光标所在的点设为范围的左上角、右下角\n"
         "  F9      开始点击，每次点击间隔在两个毫秒数之间随机选取\n"
         "  F4      隐藏窗口，再按一次显示\n"
         "  Esc     退出 Pindrel\n"
         "选项：\n"
         "  -h, --help, /?  显示本帮助后退出\n"
         "  -V, --version   显示版本后退出\n";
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

std::string AnswerText(const CommandLineChoice& choice) {
  switch (choice.request) {
    case CommandLineRequest::kShowHelp:
      return UsageText();
    case CommandLineRequest::kShowVersion:
      return VersionText();
    case CommandLineRequest::kReject:
      return RejectionLine(choice.rejected) + UsageText();
    case CommandLineRequest::kRun:
      break;
  }
  return {};
}

}  // namespace pindrel
