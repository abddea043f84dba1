// The program's command line: the requests for its help and its version, which are answered before
// any window or display is opened; the options of the option table for this run only
// (`--NAME=VALUE` or `--NAME VALUE`); and `--config FILE`, the settings file to read. Everything
// else is rejected.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "options/options.h"

namespace pindrel {

enum class CommandLineRequest { kRun, kShowHelp, kShowVersion, kReject };

// Why a command line is rejected.
enum class RejectionReason { kUnknownArgument, kBadValue, kMissingValue };

// An option given on the command line, named as the option table names it ("hold", not "--hold"),
// with the value as given, which the option takes.
struct OptionSetting {
  std::string name;
  std::string value;
  friend bool operator==(const OptionSetting&, const OptionSetting&) = default;
};

struct CommandLineChoice {
  CommandLineRequest request = CommandLineRequest::kRun;
  // For kReject: the first argument the program does not know, or for a bad or missing value the
  // option as written ("--hold").
  std::string_view rejected;
  RejectionReason reason = RejectionReason::kUnknownArgument;
  // The value refused, for kBadValue.
  std::string_view rejectedValue = {};
  // The options given, in the order given, to be applied over the settings file's; unless
  // rejected. (Every member after the first two has a default, so that {request, rejected} is a
  // whole choice.)
  std::vector<OptionSetting> settings = {};
  // The settings file named by --config (the last one given), if any; unless rejected.
  std::optional<std::string> configPath = {};
};

// Reads the arguments after the program's name. An argument it does not know, or an option's bad
// or missing value, wins over a request for help, and help over the version, so a mistyped command
// line never passes unnoticed; the first such argument is the one named.
CommandLineChoice ChooseFromCommandLine(std::span<const std::string_view> arguments);

// `options` with the command line's settings applied over them, in order.
Options WithCommandLineSettings(Options options, const CommandLineChoice& choice);

// The exit status once a request other than kRun has been answered: 0 for help and version,
// 2 for a rejected command line.
int ExitStatusAfter(CommandLineRequest request);

// The help text: how to start the program, its keys and its options, in English and Chinese.
std::string UsageText();
// "pindrel 1.0" and the copyright and licence lines.
std::string VersionText();
// The one line that names a rejected argument, ahead of the usage text.
std::string RejectionLine(std::string_view rejected);
// The one line that says why a command line is rejected: the unknown argument, or the option, its
// refused value and what it takes ("pindrel: --hold does not take 'abc' (0, or LO-HI in
// milliseconds)"), or the option whose value is missing.
std::string RejectionLine(const CommandLineChoice& choice);

// What answers a request other than kRun: the help text, the version text, or for a rejected
// command line its rejection line, followed by the help text for an argument the program does
// not know. Empty for kRun.
std::string AnswerText(const CommandLineChoice& choice);

}  // namespace pindrel
