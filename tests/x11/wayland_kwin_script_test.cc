#include "platform/x11/wayland/kwin_script.h"

#include <gtest/gtest.h>

#include <vector>

namespace pindrel::x11 {
namespace {

TEST(WaylandCursorReport, ReadsWholeNumbersOnly) {
  struct Case {
    const char* report;
    std::optional<Point> at;
  };
  const std::vector<Case> cases = {
      {"12,34", Point{12, 34}},
      {"0,0", Point{0, 0}},
      {"-1920,-5", Point{-1920, -5}},
      {"1000000,-1000000", Point{1000000, -1000000}},
      {"1000001,0", std::nullopt},
      {"99999999999,1", std::nullopt},
      {"", std::nullopt},
      {",", std::nullopt},
      {"1,", std::nullopt},
      {",1", std::nullopt},
      {"1,2,3", std::nullopt},
      {" 1,2", std::nullopt},
      {"1 ,2", std::nullopt},
      {"+1,2", std::nullopt},
      {"1.5,2", std::nullopt},
      {"x,y", std::nullopt},
      {"NaN,0", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCursorReport(c.report), c.at) << '"' << c.report << '"';
  }
}

TEST(WaylandCursorScript, CallsTheTargetWithTheReport) {
  const std::string script =
      CursorScriptText({":1.42", "/org/pindrel/Cursor", "org.pindrel.Cursor", "Moved"});
  EXPECT_NE(
      script.find(
          R"(callDBus(":1.42", "/org/pindrel/Cursor", "org.pindrel.Cursor", "Moved", text);)"),
      std::string::npos)
      << script;
  EXPECT_NE(script.find("workspace.cursorPosChanged.connect("), std::string::npos);
}

// A name that holds quotes, backslashes or line breaks stays one string literal.
TEST(WaylandCursorScript, QuotesTargetNames) {
  const std::string script = CursorScriptText({"a\"); x(\"\\", "/p\n", "i", "m"});
  EXPECT_NE(script.find(R"(callDBus("a\"); x(\"\\", "/p", "i", "m", text);)"), std::string::npos)
      << script;
}

}  // namespace
}  // namespace pindrel::x11
