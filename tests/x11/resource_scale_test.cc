#include "platform/x11/session/resource_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pindrel::x11 {
namespace {

// What xrdb leaves in RESOURCE_MANAGER on a desktop, around the one line a case varies.
std::string Desktop(std::string_view dpiLine) {
  return "Xcursor.size:\t24\nXcursor.theme:\tAdwaita\n" + std::string(dpiLine) +
         "Xft.antialias:\t1\nXft.hinting:\t1\n";
}

TEST(ScaleFromResources, ReadsXftDpiAndRefusesWhatIsNotAUsableNumber) {
  struct Case {
    std::string resources;
    std::int32_t dotsPerInch;
  };
  const std::vector<Case> cases = {
      {Desktop("Xft.dpi:\t96\n"), 96},
      {Desktop("Xft.dpi:\t144\n"), 144},
      {Desktop("Xft.dpi:\t192\n"), 192},
      {Desktop("Xft.dpi:\t120.5\n"), 121},
      {Desktop("Xft.dpi:   168   \n"), 168},
      {Desktop("  Xft.dpi :120\r\n"), 120},
      {"Xft.dpi:\t192", 192},  // the last line needs no line break
      {"", 96},                // no RESOURCE_MANAGER at all
      {Desktop(""), 96},       // resources, but no Xft.dpi among them
      {Desktop("Xft.dpi:\n"), 96},
      {Desktop("Xft.dpi:\t\n"), 96},
      {Desktop("Xft.dpi:\tabc\n"), 96},
      {Desktop("Xft.dpi:\t144abc\n"), 96},
      {Desktop("Xft.dpi:\t1 44\n"), 96},
      {Desktop("Xft.dpi:\t0\n"), 96},
      {Desktop("Xft.dpi:\t-96\n"), 96},
      {Desktop("Xft.dpi:\t-5\n"), 96},
      {Desktop("Xft.dpi:\t100000\n"), 96},
      {Desktop("Xft.dpi:\t1e9\n"), 96},
      {Desktop("Xft.dpi:\t1e999\n"), 96},
      {Desktop("Xft.dpi:\tnan\n"), 96},
      {Desktop("Xft.dpi:\tinf\n"), 96},
      {Desktop("Xft.dpi\t192\n"), 96},  // no colon: not a resource line
      {Desktop("Xft.dpiX:\t192\n"), 96},
      {Desktop("Xft.dp:\t192\n"), 96},
      {Desktop("XTerm*dpi:\t192\n"), 96},
      {Desktop("!Xft.dpi:\t192\n"), 96},
      {Desktop("xft.dpi:\t192\n"), 96},
      {Desktop("*Xft.dpi:\t192\n"), 192},
      {Desktop("Xft*dpi:\t144\n"), 144},
      {Desktop("*Xft*dpi:\t144\n"), 144},
      {Desktop("*dpi:\t120\n"), 120},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleFromResources(c.resources).DotsPerInch(), c.dotsPerInch) << c.resources;
  }
}

// Xft looks Xft.dpi up in a resource database, where the most specific name wins whatever the
// order of the lines; the value of the winner decides even when it is unusable.
TEST(ScaleFromResources, TheMostSpecificNameDecides) {
  struct Case {
    std::string resources;
    std::int32_t dotsPerInch;
  };
  const std::vector<Case> cases = {
      {"Xft.dpi:\t192\n*dpi:\t120\n", 192},
      {"*dpi:\t120\nXft.dpi:\t192\n", 192},
      {"*Xft*dpi:\t120\n*Xft.dpi:\t144\nXft*dpi:\t168\n", 168},
      {"Xft*dpi:\t168\n*Xft.dpi:\t144\n", 168},
      {"*dpi:\t120\n*Xft*dpi:\t144\n", 144},
      {"Xft.dpi:\t144\nXft.dpi:\t192\n", 192},
      {"*dpi:\t192\nXft.dpi:\tabc\n", 96},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleFromResources(c.resources).DotsPerInch(), c.dotsPerInch) << c.resources;
  }
}

// A property of many megabytes, with no line break at all or with very long lines, is read to
// its end without harm.
TEST(ScaleFromResources, HugeTextsEndWithoutHarm) {
  const std::string unbroken(8 << 20, 'x');
  EXPECT_TRUE(ScaleFromResources(unbroken).IsOne());
  EXPECT_TRUE(ScaleFromResources(unbroken + ":" + unbroken).IsOne());
  EXPECT_TRUE(ScaleFromResources("Xft.dpi:" + std::string(1 << 20, '1')).IsOne());
  EXPECT_TRUE(ScaleFromResources("Xft.dpi:" + std::string(1 << 20, ' ')).IsOne());
  std::string manyLines;
  for (int i = 0; i < 200000; ++i) {
    manyLines += "Xterm*background:\tblack\n";
  }
  EXPECT_EQ(ScaleFromResources(manyLines + "Xft.dpi:\t144").DotsPerInch(), 144);
}

}  // namespace
}  // namespace pindrel::x11
