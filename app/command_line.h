// The program's command line: it takes only the requests for its help and its version, which are
// answered before any window or display is opened, and rejects everything else.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pindrel {

enum class CommandLineRequest { kRun, kShowHelp, kShowVersion, kReject };

struct CommandLineChoice {
  CommandLineRequest request = CommandLineRequest::kRun;
  // The first argument the program does not know, for kReject.
  std::string_view rejected;
};

// Reads the arguments after the program's name. An argument it does not know wins over a
// request for help, and help over the version, so a mistyped command line never passes unnoticed.
CommandLineChoice ChooseFromCommandLine(std::span<const std::string_view> arguments);

// The exit status once a request other than kRun has been answered: 0 for help and version,
// 2 for a rejected command line.
int ExitStatusAfter(CommandLineRequest request);

// The help text: how to start the program, its keys and its options, in English and Chinese.
std::string UsageText();
// "pindrel 1.0" and the copyright and licence lines.
std::string VersionText();
// The one line that names a rejected argument, ahead of the usage text.
std::string RejectionLine(std::string_view rejected);

// What answers a request other than kRun: the help text, the version text, or for a rejected
// command line its rejection line followed by the help text. Empty for kRun.
std::string AnswerText(const CommandLineChoice& choice);

}  // namespace pindrel
