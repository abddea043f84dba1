// Reads and writes the settings file's lines, keeping every byte the user wrote.
#include "options/settings_file.h"

#include <algorithm>

namespace pindrel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLf = "\n";
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kCr = "\r";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::size_t FirstNonBlank(std::string_view text, std::size_t from) {
  while (from < text.size() && IsBlank(text[from])) {
    ++from;
  }
  return from;
}

// Where the blanks that end `text` begin, not before `from`.
std::size_t EndOfNonBlank(std::string_view text, std::size_t from) {
  std::size_t end = text.size();
  while (end > from && IsBlank(text[end - 1])) {
    --end;
  }
  return end;
}

std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t start = FirstNonBlank(text, 0);
  return text.substr(start, EndOfNonBlank(text, start) - start);
}

std::optional<unsigned> HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return static_cast<unsigned>(c - '0');
  }
  if (c >= 'a' && c <= 'f') {
    return static_cast<unsigned>(c - 'a' + 10);
  }
  if (c >= 'A' && c <= 'F') {
    return static_cast<unsigned>(c - 'A' + 10);
  }
  return std::nullopt;
}

// The quoted value that starts at `text`'s first character, and where it ends (after its closing
// quote); none for a value without its closing quote or with an escape that is none of ours.
struct Quoted {
  std::string value;
  std::size_t end = 0;
};

std::optional<Quoted> ReadQuoted(std::string_view text) {
  Quoted quoted;
  std::size_t at = 1;
  while (at < text.size()) {
    const char c = text[at++];
    if (c == '"') {
      quoted.end = at;
      return quoted;
    }
    if (c != '\\') {
      quoted.value += c;
      continue;
    }
    if (at == text.size()) {
      return std::nullopt;
    }
    const char escaped = text[at++];
    switch (escaped) {
      case '"':
      case '\\':
        quoted.value += escaped;
        break;
      case 'n':
        quoted.value += '\n';
        break;
      case 'r':
        quoted.value += '\r';
        break;
      case 't':
        quoted.value += '\t';
        break;
      case 'x': {
        const std::optional<unsigned> high = at < text.size() ? HexDigit(text[at]) : std::nullopt;
        const std::optional<unsigned> low =
            at + 1 < text.size() ? HexDigit(text[at + 1]) : std::nullopt;
        if (!high || !low) {
          return std::nullopt;
        }
        quoted.value += static_cast<char>(*high * 16 + *low);
        at += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

// `value` in quotes, with every byte that could end or break the line escaped; other bytes,
// UTF-8 or not, stay as they are.
std::string Quote(std::string_view value) {
  std::string quoted = "\"";
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          quoted += "\\x";
          quoted += kHexDigits[byte / 16];
          quoted += kHexDigits[byte % 16];
        } else {
          quoted += c;
        }
    }
  }
  quoted += '"';
  return quoted;
}

std::string_view LineEndText(LineEnd lineEnd) {
  return lineEnd == LineEnd::CrLf ? kCrLf : kLf;
}

}  // namespace

bool IsRememberedTextName(std::string_view name) {
  return std::find(kRememberedTextNames.begin(), kRememberedTextNames.end(), name) !=
         kRememberedTextNames.end();
}

SettingsDocument SettingsDocument::Parse(std::string_view bytes, LineEnd newLineEnd) {
  SettingsDocument document;
  if (bytes.starts_with(kByteOrderMark)) {
    document.byteOrderMark_ = kByteOrderMark;
    bytes.remove_prefix(kByteOrderMark.size());
  }
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    std::string_view text = bytes.substr(0, newline);
    std::string_view end;
    if (text.ends_with('\r')) {
      // At the very end of the bytes, a CRLF whose LF is missing: a line added after it ends it.
      end = newline == std::string_view::npos ? kCr : kCrLf;
      text.remove_suffix(1);
    } else if (newline != std::string_view::npos) {
      end = kLf;
    }
    bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
    document.lines_.push_back(ParseLine(std::string(text), end));
  }
  const std::string_view firstEnd = document.lines_.empty() ? "" : document.lines_.front().end;
  document.lineEnd_ = firstEnd.empty() ? LineEndText(newLineEnd) : firstEnd == kLf ? kLf : kCrLf;
  return document;
}

SettingsDocument::Line SettingsDocument::ParseLine(std::string text, std::string_view end) {
  Line line;
  line.text = std::move(text);
  line.end = end;
  const std::string_view view = line.text;
  const std::size_t start = FirstNonBlank(view, 0);
  if (start == view.size()) {
    line.kind = LineKind::Blank;
    return line;
  }
  if (view[start] == '#' || view[start] == ';') {
    line.kind = LineKind::Comment;
    return line;
  }
  const std::size_t equals = view.find('=');
  if (equals == std::string_view::npos) {
    line.kind = LineKind::WithoutEquals;
    return line;
  }
  line.kind = LineKind::Setting;
  line.name = WithoutBlanks(view.substr(0, equals));
  line.valueStart = FirstNonBlank(view, equals + 1);
  line.valueEnd = EndOfNonBlank(view, line.valueStart);
  const std::string_view value = view.substr(line.valueStart, line.valueEnd - line.valueStart);
  if (!value.starts_with('"')) {
    line.value = std::string(value);
    return line;
  }
  const std::optional<Quoted> quoted = ReadQuoted(value);
  // Only blanks may follow the closing quote, and they are not part of the value.
  if (quoted && quoted->end == value.size()) {
    line.value = quoted->value;
  }
  return line;
}

std::vector<std::size_t> SettingsDocument::ReadOnto(Options& options) const {
  std::vector<std::size_t> unused;
  for (std::size_t index = 0; index < lines_.size(); ++index) {
    const Line& line = lines_[index];
    if (line.kind == LineKind::Blank || line.kind == LineKind::Comment) {
      continue;
    }
    const bool used = line.kind == LineKind::Setting && line.value &&
                      (IsOptionName(line.name) ? ApplyOption(options, line.name, *line.value)
                                               : IsRememberedTextName(line.name));
    if (!used) {
      unused.push_back(index + 1);
    }
  }
  return unused;
}

std::optional<std::string> SettingsDocument::Value(std::string_view name) const {
  const auto line = std::find_if(lines_.rbegin(), lines_.rend(), [&](const Line& l) {
    return l.kind == LineKind::Setting && l.name == name && l.value;
  });
  return line == lines_.rend() ? std::nullopt : line->value;
}

bool SettingsDocument::Set(std::string_view name, std::string_view value) {
  std::string written;
  if (IsRememberedTextName(name)) {
    written = Quote(value);
  } else {
    Options options;
    if (!ApplyOption(options, name, value)) {
      return false;
    }
    written = OptionValue(options, name);
  }
  const auto line = std::find_if(lines_.rbegin(), lines_.rend(), [&](const Line& l) {
    return l.kind == LineKind::Setting && l.name == name;
  });
  if (line != lines_.rend()) {
    std::string text = line->text;
    text.replace(line->valueStart, line->valueEnd - line->valueStart, written);
    *line = ParseLine(std::move(text), line->end);
    return true;
  }
  if (!lines_.empty() && lines_.back().end == kCr) {
    lines_.back().end = kCrLf;
  } else if (!lines_.empty() && lines_.back().end.empty()) {
    lines_.back().end = lineEnd_;
  }
  lines_.push_back(ParseLine(std::string(name) + " = " + written, lineEnd_));
  return true;
}

std::string SettingsDocument::Text() const {
  std::string text = byteOrderMark_;
  for (const Line& line : lines_) {
    text += line.text;
    text += line.end;
  }
  return text;
}

std::string NewSettingsText(LineEnd lineEnd) {
  const std::string_view end = LineEndText(lineEnd);
  const Options defaults;
  std::string text;
  const auto add = [&](std::string_view line) {
    text += line;
    text += end;
  };
  add("# Pindrel's settings: one NAME = VALUE a line. A line that starts with # or ; is a");
  add("# comment; only whole lines are, so a # after a value belongs to the value. A value may");
  add("# be quoted: \"...\" with \\\" \\\\ \\n \\r \\t and \\xHH inside. Take away the # before a");
  add("# setting below to choose it; a key's Win is the Super key on X11.");
  add("# When remember is yes, Pindrel writes the six boxes' texts here itself, as");
  add("# range-left, range-top, range-right, range-bottom, interval-from and interval-to.");
  for (const OptionRow& row : OptionTable()) {
    const std::string fallback = OptionValue(defaults, row.name);
    add("");
    add(std::string("# ") + std::string(row.name) + ": " + std::string(row.help));
    add(std::string("#   ") + std::string(row.values) + "; default " + fallback);
    add(std::string("#") + std::string(row.name) + " = " + fallback);
  }
  return text;
}

}  // namespace pindrel
