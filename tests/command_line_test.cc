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

}  // namespace
}  // namespace pindrel
