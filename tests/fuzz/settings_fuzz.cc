// Feeds arbitrary bytes to the settings file and the command line: a settings document made of
// the input's head, a text and an option value made of its tail, and arguments cut from the tail.
// Besides crashes and undefined behaviour it checks what must hold for any input: an unchanged
// document gives back its bytes exactly; a remembered text set reads back exactly, also from the
// written bytes, and changes no other setting; an option's value set reads back as the option
// takes it, or is refused without a change; the lines that could not be used are counted the same
// from any starting options; every option's value round-trips; and the command line's settings
// are values their options take.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "options/options.h"
#include "options/settings_file.h"

namespace {

using pindrel::Options;
using pindrel::SettingsDocument;

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

using Texts = std::vector<std::optional<std::string>>;

Texts RememberedTexts(const SettingsDocument& document) {
  Texts texts;
  for (const std::string_view name : pindrel::kRememberedTextNames) {
    texts.push_back(document.Value(name));
  }
  return texts;
}

// Options that differ from the defaults in every option.
Options Changed() {
  Options options;
  for (const auto& [name, value] : {std::pair{"top-left-key", "A"},
                                    {"bottom-right-key", "B"},
                                    {"start-key", "C"},
                                    {"hide-key", "D"},
                                    {"quit-key", "E"},
                                    {"quit-key-scope", "window"},
                                    {"start-key-action", "toggle"},
                                    {"button", "middle"},
                                    {"double-click", "yes"},
                                    {"hold", "1-2"},
                                    {"stop-after-clicks", "3"},
                                    {"stop-after-seconds", "4"},
                                    {"corner-stop", "yes"},
                                    {"seed", "5"},
                                    {"remember", "yes"},
                                    {"topmost", "yes"}}) {
    Check(pindrel::ApplyOption(options, name, value));
  }
  return options;
}

// Every option's value reads back as the same options.
void CheckRoundTrips(const Options& options) {
  for (const pindrel::OptionRow& row : pindrel::OptionTable()) {
    Options again = options;
    Check(pindrel::ApplyOption(again, row.name, pindrel::OptionValue(options, row.name)));
    Check(again == options);
  }
}

std::vector<std::size_t> ReadAndCheck(const SettingsDocument& document, std::size_t lineCount,
                                      Options& options) {
  const std::vector<std::size_t> unused = document.ReadOnto(options);
  for (std::size_t index = 0; index < unused.size(); ++index) {
    Check(unused[index] >= 1 && unused[index] <= lineCount);
    Check(index == 0 || unused[index - 1] < unused[index]);
  }
  Options fromChanged = Changed();
  Check(document.ReadOnto(fromChanged) == unused);
  CheckRoundTrips(options);
  return unused;
}

std::size_t LineCount(std::string_view bytes) {
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

void CheckCommandLine(std::string_view bytes) {
  std::vector<std::string_view> arguments;
  while (!bytes.empty()) {
    const std::size_t nul = bytes.find('\0');
    arguments.push_back(bytes.substr(0, nul));
    bytes.remove_prefix(nul == std::string_view::npos ? bytes.size() : nul + 1);
  }
  const pindrel::CommandLineChoice choice = pindrel::ChooseFromCommandLine(arguments);
  if (choice.request == pindrel::CommandLineRequest::kReject) {
    Check(pindrel::AnswerText(choice).starts_with("pindrel: "));
    return;
  }
  for (const pindrel::OptionSetting& setting : choice.settings) {
    Options options;
    Check(pindrel::ApplyOption(options, setting.name, setting.value));
  }
  Check(pindrel::AnswerText(choice).empty() ==
        (choice.request == pindrel::CommandLineRequest::kRun));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) {
    return 0;
  }
  const std::uint8_t choice = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::size_t cut = data[1] % (bytes.size() + 1);
  const std::string_view head = bytes.substr(0, cut);
  const std::string_view tail = bytes.substr(cut);
  const auto lineEnd = (choice & 1) != 0 ? pindrel::LineEnd::CrLf : pindrel::LineEnd::Lf;

  // Read unchanged: the same bytes back, and the lines not used within the document.
  SettingsDocument document = SettingsDocument::Parse(head, lineEnd);
  Check(document.Text() == head);
  Options options;
  const std::vector<std::size_t> unused = ReadAndCheck(document, LineCount(head), options);
  const Texts texts = RememberedTexts(document);

  // A remembered text takes any bytes and gives them back, from the document and from its text.
  const std::size_t textIndex = (choice >> 1) % pindrel::kRememberedTextNames.size();
  const std::string_view textName = pindrel::kRememberedTextNames[textIndex];
  Check(document.Set(textName, tail));
  Check(document.Value(textName) == tail);
  std::string text = document.Text();
  SettingsDocument again = SettingsDocument::Parse(text, lineEnd);
  Check(again.Text() == text);
  Texts expectedTexts = texts;
  expectedTexts[textIndex] = std::string(tail);
  Check(RememberedTexts(again) == expectedTexts);
  Options afterText;
  const std::vector<std::size_t> unusedAfterText = ReadAndCheck(again, LineCount(text), afterText);
  Check(afterText == options);
  Check(unusedAfterText.size() <= unused.size());

  // An option takes the tail as its value, or refuses it and nothing changes.
  const std::span<const pindrel::OptionRow> table = pindrel::OptionTable();
  const std::string_view optionName = table[(choice >> 4) % table.size()].name;
  Options expected = afterText;
  const bool taken = pindrel::ApplyOption(expected, optionName, tail);
  Check(again.Set(optionName, tail) == taken);
  if (!taken) {
    Check(again.Text() == text);
  }
  text = again.Text();
  const SettingsDocument last = SettingsDocument::Parse(text, lineEnd);
  Check(last.Text() == text);
  Check(RememberedTexts(last) == expectedTexts);
  Options afterOption;
  ReadAndCheck(last, LineCount(text), afterOption);
  Check(afterOption == expected);

  CheckCommandLine(tail);
  return 0;
}
