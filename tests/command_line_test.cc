#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace pindrel {
namespace {

struct CommandLineCase {
  std::vector<std::string_view> arguments;
  CommandLineRequest request;
  std::string_view rejected;
};

TEST(ChooseFromCommandLineTest, KnowsOnlyTheHelpAndVersionSpellings) {
  const std::vector<CommandLineCase> cases = {
      {{}, CommandLineRequest::kRun, ""},
      {{"--help"}, CommandLineRequest::kShowHelp, ""},
      {{"-h"}, CommandLineRequest::kShowHelp, ""},
      {{"/?"}, CommandLineRequest::kShowHelp, ""},
      {{"--version"}, CommandLineRequest::kShowVersion, ""},
      {{"-V"}, CommandLineRequest::kShowVersion, ""},
      {{"-v"}, CommandLineRequest::kReject, "-v"},
      {{"--Help"}, CommandLineRequest::kReject, "--Help"},
      {{"-help"}, CommandLineRequest::kReject, "-help"},
      {{"--help=yes"}, CommandLineRequest::kReject, "--help=yes"},
      {{"--vers"}, CommandLineRequest::kReject, "--vers"},
      {{"/h"}, CommandLineRequest::kReject, "/h"},
      {{"-"}, CommandLineRequest::kReject, "-"},
      {{""}, CommandLineRequest::kReject, ""},
      {{"clicks.txt"}, CommandLineRequest::kReject, "clicks.txt"},
  };
  for (const CommandLineCase& testCase : cases) {
    const std::string shown =
        testCase.arguments.empty() ? "(none)" : std::string(testCase.arguments[0]);
    const CommandLineChoice choice = ChooseFromCommandLine(testCase.arguments);
    EXPECT_EQ(choice.request, testCase.request) << shown;
    EXPECT_EQ(choice.rejected, testCase.rejected) << shown;
  }
}

TEST(ChooseFromCommandLineTest, AnUnknownArgumentWinsOverHelpAndHelpOverTheVersion) {
  const std::vector<CommandLineCase> cases = {
      {{"--version", "--help"}, CommandLineRequest::kShowHelp, ""},
      {{"--help", "--version"}, CommandLineRequest::kShowHelp, ""},
      {{"-V", "-V"}, CommandLineRequest::kShowVersion, ""},
      {{"--help", "--bogus"}, CommandLineRequest::kReject, "--bogus"},
      {{"--version", "x"}, CommandLineRequest::kReject, "x"},
      {{"--first", "--second"}, CommandLineRequest::kReject, "--first"},
  };
  for (const CommandLineCase& testCase : cases) {
    const std::string shown =
        std::string(testCase.arguments[0]) + " " + std::string(testCase.arguments[1]);
    const CommandLineChoice choice = ChooseFromCommandLine(testCase.arguments);
    EXPECT_EQ(choice.request, testCase.request) << shown;
    EXPECT_EQ(choice.rejected, testCase.rejected) << shown;
  }
}

TEST(ExitStatusAfterTest, OnlyARejectedCommandLineFails) {
  EXPECT_EQ(ExitStatusAfter(CommandLineRequest::kShowHelp), 0);
  EXPECT_EQ(ExitStatusAfter(CommandLineRequest::kShowVersion), 0);
  EXPECT_EQ(ExitStatusAfter(CommandLineRequest::kReject), 2);
}

// Every spelling the help names is one the parser takes, in both languages' option lists.
TEST(UsageTextTest, NamesEveryAcceptedSpellingInBothLanguages) {
  const std::string usage = UsageText();
  const std::string_view english = std::string_view(usage).substr(0, usage.find("用法"));
  const std::string_view chinese = std::string_view(usage).substr(usage.find("用法"));
  ASSERT_NE(usage.find("用法"), std::string::npos);
  for (const std::string_view spelling : {"-h", "--help", "/?", "-V", "--version"}) {
    const std::vector<std::string_view> arguments = {spelling};
    EXPECT_NE(ChooseFromCommandLine(arguments).request, CommandLineRequest::kReject) << spelling;
    EXPECT_NE(english.find(spelling), std::string_view::npos) << spelling;
    EXPECT_NE(chinese.find(spelling), std::string_view::npos) << spelling;
  }
  for (const std::string_view key : {"F7", "F8", "F9", "F4", "Esc"}) {
    EXPECT_NE(english.find(key), std::string_view::npos) << key;
    EXPECT_NE(chinese.find(key), std::string_view::npos) << key;
  }
}

TEST(VersionTextTest, StartsWithTheProgramAndItsVersionAndNamesTheLicence) {
  const std::string text = VersionText();
  EXPECT_EQ(text.substr(0, text.find('\n')), "pindrel 1.0");
  EXPECT_NE(text.find("MIT License"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST(RejectionLineTest, IsOneLineNamingTheArgument) {
  EXPECT_EQ(RejectionLine("--bogus"), "pindrel: unknown option '--bogus'\n");
  EXPECT_EQ(RejectionLine("/x"), "pindrel: unknown option '/x'\n");
  EXPECT_EQ(RejectionLine("clicks.txt"), "pindrel: unexpected argument 'clicks.txt'\n");
  EXPECT_EQ(RejectionLine(""), "pindrel: unexpected argument ''\n");
}

TEST(AnswerTextTest, AnswersEachRequestAndPutsTheRejectionAheadOfTheUsage) {
  EXPECT_EQ(AnswerText({CommandLineRequest::kShowHelp, ""}), UsageText());
  EXPECT_EQ(AnswerText({CommandLineRequest::kShowVersion, ""}), VersionText());
  EXPECT_EQ(AnswerText({CommandLineRequest::kReject, "--bogus"}),
            "pindrel: unknown option '--bogus'\n" + UsageText());
  EXPECT_EQ(AnswerText({CommandLineRequest::kRun, ""}), "");
}

TEST(ChooseFromCommandLineTest, TakesEveryOptionInBothFormsForTheRun) {
  const std::vector<std::string_view> arguments = {
      "--start-key=Ctrl+F9", "--hold",           "50-80",
      "--config=my.conf",    "--double-click",   "yes",
      "--seed=random",       "--hold=0",         "--config",
      "other file.conf",     "--quit-key-scope", "window"};
  const CommandLineChoice choice = ChooseFromCommandLine(arguments);
  EXPECT_EQ(choice.request, CommandLineRequest::kRun);
  EXPECT_EQ(choice.rejected, "");
  const std::vector<OptionSetting> expected = {
      {"start-key", "Ctrl+F9"}, {"hold", "50-80"}, {"double-click", "yes"},
      {"seed", "random"},       {"hold", "0"},     {"quit-key-scope", "window"}};
  EXPECT_EQ(choice.settings, expected);
  EXPECT_EQ(choice.configPath, "other file.conf");

  Options options;
  options.topmost = true;
  options.hold = {1, 2};
  const Options applied = WithCommandLineSettings(options, choice);
  Options wanted = options;
  wanted.keys[static_cast<std::size_t>(KeyAction::Start)] = {kModControl, vk::kF9};
  wanted.doubleClick = true;
  wanted.seed = {true, 1};
  wanted.hold = {0, 0};
  wanted.quitKeyScope = QuitKeyScope::Window;
  EXPECT_EQ(applied, wanted);
}

TEST(ChooseFromCommandLineTest, EveryOptionOfTheTableIsAnArgument) {
  for (const OptionRow& row : OptionTable()) {
    const std::string value = OptionValue(Options{}, row.name);
    const std::string joined = "--" + std::string(row.name) + "=" + value;
    const std::string name = "--" + std::string(row.name);
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{joined}, std::vector<std::string_view>{name, value}}) {
      const CommandLineChoice choice = ChooseFromCommandLine(arguments);
      EXPECT_EQ(choice.request, CommandLineRequest::kRun) << joined;
      EXPECT_EQ(choice.settings, (std::vector<OptionSetting>{{std::string(row.name), value}}))
          << joined;
    }
  }
}

TEST(ChooseFromCommandLineTest, AValueAfterTheNameIsTakenWhateverItLooksLike) {
  const std::vector<std::string_view> arguments = {"--config", "--help", "--hold=5"};
  const CommandLineChoice choice = ChooseFromCommandLine(arguments);
  EXPECT_EQ(choice.request, CommandLineRequest::kRun);
  EXPECT_EQ(choice.configPath, "--help");
  EXPECT_EQ(choice.settings, (std::vector<OptionSetting>{{"hold", "5"}}));
}

TEST(ChooseFromCommandLineTest, HelpAndVersionKeepTheOptionsGiven) {
  const std::vector<std::string_view> arguments = {"--topmost=yes", "--help", "--version"};
  const CommandLineChoice choice = ChooseFromCommandLine(arguments);
  EXPECT_EQ(choice.request, CommandLineRequest::kShowHelp);
  EXPECT_EQ(choice.settings, (std::vector<OptionSetting>{{"topmost", "yes"}}));
}

struct RejectionCase {
  std::vector<std::string_view> arguments;
  std::string_view line;  // the rejection line
};

TEST(ChooseFromCommandLineTest, ABadOrMissingValueIsRejectedWithWhatTheOptionTakes) {
  const std::vector<RejectionCase> cases = {
      {{"--hold=abc"}, "pindrel: --hold does not take 'abc' (0, or LO-HI in milliseconds)\n"},
      {{"--hold", "abc"}, "pindrel: --hold does not take 'abc' (0, or LO-HI in milliseconds)\n"},
      {{"--hold"}, "pindrel: --hold needs a value (0, or LO-HI in milliseconds)\n"},
      {{"--hold="}, "pindrel: --hold does not take '' (0, or LO-HI in milliseconds)\n"},
      {{"--hold=50=80"}, "pindrel: --hold does not take '50=80' (0, or LO-HI in milliseconds)\n"},
      {{"--button=left"},
       "pindrel: --button does not take 'left' (primary, secondary or middle)\n"},
      {{"--quit-key="},
       "pindrel: --quit-key does not take '' (a key such as F7, Ctrl+F9 or Alt+Shift+Q, or "
       "none)\n"},
      {{"--topmost", "--help"}, "pindrel: --topmost does not take '--help' (yes or no)\n"},
      {{"--config"}, "pindrel: --config needs a value (the name of a settings file)\n"},
      {{"--config="}, "pindrel: --config does not take '' (the name of a settings file)\n"},
      // The first fault is the one named, and it wins over help and the version.
      {{"--help", "--stop-after-clicks=-1", "--bogus"},
       "pindrel: --stop-after-clicks does not take '-1' (0 (never) or a count)\n"},
      {{"--version", "--bogus", "--hold=x"}, "pindrel: unknown option '--bogus'\n"},
      {{"--seed=1", "--Seed=1"}, "pindrel: unknown option '--Seed=1'\n"},
      {{"--hold-key=F7"}, "pindrel: unknown option '--hold-key=F7'\n"},
      {{"-hold=5"}, "pindrel: unknown option '-hold=5'\n"},
      {{"hold=5"}, "pindrel: unexpected argument 'hold=5'\n"},
      {{"--=5"}, "pindrel: unknown option '--=5'\n"},
      {{"--"}, "pindrel: unknown option '--'\n"},
      {{"--range-left=5"}, "pindrel: unknown option '--range-left=5'\n"},
  };
  for (const RejectionCase& testCase : cases) {
    const std::string shown = std::string(testCase.arguments[0]);
    const CommandLineChoice choice = ChooseFromCommandLine(testCase.arguments);
    EXPECT_EQ(choice.request, CommandLineRequest::kReject) << shown;
    EXPECT_EQ(RejectionLine(choice), testCase.line) << shown;
    const bool unknown = choice.reason == RejectionReason::kUnknownArgument;
    EXPECT_EQ(AnswerText(choice), std::string(testCase.line) + (unknown ? UsageText() : ""))
        << shown;
    EXPECT_EQ(ExitStatusAfter(choice.request), 2) << shown;
  }
}

TEST(UsageTextTest, KeepsItsFirstLineAndPutsTheOptionsOnTheNext) {
  const std::string usage = UsageText();
  EXPECT_TRUE(
      usage.starts_with("Usage: pindrel [--help | --version]\n"
                        "       pindrel [--config FILE] [--NAME=VALUE | --NAME VALUE]...\n"))
      << usage;
}

TEST(UsageTextTest, ListsEveryOptionWithItsValuesAndDefaultInBothLanguages) {
  const std::string usage = UsageText();
  const std::string_view english = std::string_view(usage).substr(0, usage.find("用法"));
  const std::string_view chinese = std::string_view(usage).substr(usage.find("用法"));
  for (const std::string_view part : {english, chinese}) {
    EXPECT_NE(part.find("--config"), std::string_view::npos);
    for (const OptionRow& row : OptionTable()) {
      const std::string line = "\n  --" + std::string(row.name) + " ";
      const std::size_t at = part.find(line);
      ASSERT_NE(at, std::string_view::npos) << row.name;
      // The values and the default are on the line after the help.
      const std::size_t next = part.find('\n', at + 1);
      const std::string_view values = part.substr(next + 1, part.find('\n', next + 1) - next - 1);
      std::string defaultValue = " ";
      defaultValue += OptionValue(Options{}, row.name);
      EXPECT_TRUE(values.ends_with(defaultValue)) << values;
    }
  }
  for (const OptionRow& row : OptionTable()) {
    EXPECT_NE(english.find(row.help), std::string_view::npos) << row.name;
    EXPECT_NE(english.find(row.values), std::string_view::npos) << row.name;
    // The Chinese part says it in Chinese: its help line is not the English one.
    EXPECT_EQ(chinese.find(row.help), std::string_view::npos) << row.name;
  }
}

}  // namespace
}  // namespace pindrel
