// The settings file as a document: read from any bytes, changed a value at a time, and written
// back with everything else of the user's (comments, blank lines, unknown or broken lines, the
// byte order mark, the line ends) exactly as it was.
//
// The file's form, one setting a line:
//   NAME = VALUE     blanks around the name and the value do not count
//   # a comment      a line whose first non-blank character is '#' or ';'; only whole lines are
//   ; a comment      comments, so a '#' or ';' after a value is part of the value
// NAME is an option of the option table or one of the remembered texts, spelt as the table spells
// it. VALUE is bare (everything after the '=' up to the line end, without its surrounding blanks)
// or quoted: "..." with the escapes \" \\ \n \r \t and \xHH (two hex digits) and nothing but
// blanks after the closing quote. Lines end in LF or CRLF; the text is UTF-8, with or without a
// byte order mark, but any bytes are kept. When a name is on several lines, the last one counts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "options/options.h"

namespace pindrel {

// The six boxes' texts that the `remember` option brings back, by their names in the file.
inline constexpr std::array<std::string_view, 6> kRememberedTextNames = {
    "range-left", "range-top", "range-right", "range-bottom", "interval-from", "interval-to"};

bool IsRememberedTextName(std::string_view name);

// The line end of a file that has none yet: LF on Linux, CRLF on Windows.
enum class LineEnd : std::uint8_t { Lf, CrLf };

class SettingsDocument {
 public:
  // Any bytes make a document. `newLineEnd` ends the lines added to a text that has no line end
  // yet; otherwise they end as the text's first line does.
  static SettingsDocument Parse(std::string_view bytes, LineEnd newLineEnd);

  // Sets the options of the document's usable lines on `options`, in the order of the lines, so
  // the last line of a name counts. Returns the 1-based numbers of the lines that could not be
  // used: a line without '=', a name that is neither an option nor a remembered text, a value
  // the option does not take, a broken quoted value. Such lines change nothing.
  std::vector<std::size_t> ReadOnto(Options& options) const;

  // The value of the last line of `name` whose value can be read (quoted values unquoted), or none.
  // For the remembered texts; an option's value is read with ReadOnto.
  std::optional<std::string> Value(std::string_view name) const;

  // Sets `name` to `value` on the last line of that name, in place of its value and keeping the
  // rest of the line, or on a new line at the end. A remembered text takes any bytes and is
  // written quoted, so that Value gives them back exactly; an option's value is written as
  // OptionValue writes it. False, changing nothing, for a name that is neither, or a value the
  // option does not take.
  bool Set(std::string_view name, std::string_view value);

  // The document's bytes: for a document nothing was set on, exactly the bytes it was read from.
  std::string Text() const;

 private:
  enum class LineKind : std::uint8_t { Blank, Comment, Setting, WithoutEquals };

  struct Line {
    std::string text;      // without its line end
    std::string_view end;  // "\n", "\r\n"; for the last line also "\r" or ""
    LineKind kind = LineKind::Blank;
    // For a Setting: its name, where its value (with any quotes) starts and ends in `text`, and
    // the value read, none for a broken quoted value.
    std::string name;
    std::size_t valueStart = 0;
    std::size_t valueEnd = 0;
    std::optional<std::string> value;
  };

  static Line ParseLine(std::string text, std::string_view end);

  std::string byteOrderMark_;
  std::vector<Line> lines_;
  std::string_view lineEnd_ = "\n";
};

// The text of a new settings file: every option of the option table as a comment, with its
// values, its default and its help, ready to be chosen by taking away the '#'.
std::string NewSettingsText(LineEnd lineEnd);

}  // namespace pindrel
