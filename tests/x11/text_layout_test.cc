#include "platform/x11/window/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pindrel::x11 {
namespace {

// Six pixels for every ASCII character, twelve for every other one.
int Measure(std::string_view text) {
  int width = 0;
  for (unsigned char c : text) {
    if (c < 0x80) {
      width += 6;
    } else if (c >= 0xC0) {
      width += 12;
    }
  }
  return width;
}

std::vector<std::string> Wrap(std::string_view text, int width) {
  std::vector<std::string> lines;
  for (std::string_view line : WrapText(text, width, Measure)) {
    lines.emplace_back(line);
  }
  return lines;
}

TEST(WrapText, BreaksAtBlanksAndBetweenChineseCharacters) {
  struct Case {
    std::string_view text;
    int width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", 100, {}},
      {"short", 100, {"short"}},
      {"one two three", 50, {"one two", "three"}},
      {"one    two", 30, {"one", "two"}},
      {"  lead and trail  ", 60, {"lead and", "trail"}},
      {"unbreakablewordhere x", 30, {"unbreakablewordhere", "x"}},
      {"按F7获取    https://pindrel.example.org", 178, {"按F7获取", "https://pindrel.example.org"}},
      {"当前未获取范围坐标", 48, {"当前未获", "取范围坐", "标"}},
      {"AB中文", 20, {"AB", "中", "文"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text;
  }
}

TEST(TextLayout, AlignmentSpillsPastTheEdgeOppositeItsSide) {
  const Rect box = {20, 0, 100, 16};
  EXPECT_EQ(LineLeft(Align::Left, box, 40), 20);
  EXPECT_EQ(LineLeft(Align::Right, box, 40), 80);
  EXPECT_EQ(LineLeft(Align::Centre, box, 40), 50);
  EXPECT_EQ(LineLeft(Align::Left, box, 150), 20);
  EXPECT_EQ(LineLeft(Align::Right, box, 150), -30);
  EXPECT_EQ(LineLeft(Align::Centre, box, 150), -5);
}

TEST(TextLayout, CentredBaseline) {
  EXPECT_EQ(CentredBaseline({0, 97, 224, 24}, 11, 3), 97 + 5 + 11);
  EXPECT_EQ(CentredBaseline({0, 6, 279, 16}, 12, 4), 6 + 0 + 12);
  EXPECT_EQ(CentredBaseline({0, 0, 10, 10}, 12, 4), -3 + 12);
}

}  // namespace
}  // namespace pindrel::x11
