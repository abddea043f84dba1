#include "platform/x11/wayland/kwin_script.h"

#include <charconv>
#include <cstdint>

namespace pindrel::x11 {

namespace {

// `text` as a JavaScript string literal.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
    }
    if (c == '\n' || c == '\r') {
      continue;
    }
    quoted += c;
  }
  return quoted + "\"";
}

// Beyond any desktop's size, and far from the int32 limits.
constexpr std::int32_t kLargestCoordinate = 1'000'000;

std::optional<std::int32_t> Coordinate(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value > kLargestCoordinate ||
      value < -kLargestCoordinate) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string CursorScriptText(const CursorReportTarget& target) {
  std::string script = "var sent = \"\";\n";
  script += "function report() {\n";
  script += "  var p = workspace.cursorPos;\n";
  script += "  var text = Math.round(p.x) + \",\" + Math.round(p.y);\n";
  script += "  if (text === sent) {\n    return;\n  }\n";
  script += "  sent = text;\n";
  script += "  callDBus(" + Quoted(target.service) + ", " + Quoted(target.path) + ", " +
            Quoted(target.interface) + ", " + Quoted(target.method) + ", text);\n";
  script += "}\n";
  script += "workspace.cursorPosChanged.connect(report);\n";
  script += "report();\n";
  return script;
}

std::optional<Point> ParseCursorReport(std::string_view report) {
  const std::size_t comma = report.find(',');
  if (comma == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::int32_t> x = Coordinate(report.substr(0, comma));
  const std::optional<std::int32_t> y = Coordinate(report.substr(comma + 1));
  if (!x || !y) {
    return std::nullopt;
  }
  return Point{*x, *y};
}

}  // namespace pindrel::x11
