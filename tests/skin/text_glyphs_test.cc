// The glyphs the window's own texts are drawn from: every character of the texts the window shows
// has an outline, found by its code point, and a character no text holds has none.
#include "ui/skin/text_glyphs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/key_texts.h"
#include "app/settings_menu.h"
#include "options/options.h"
#include "ui/control_table.h"
#include "ui/menu.h"

namespace pindrel::skin {
namespace {

// The code points of a UTF-8 text; the program's texts are well-formed.
std::u32string CodePointsOf(std::string_view text) {
  std::u32string codePoints;
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    codePoints.push_back(codePoint);
    at += length;
  }
  return codePoints;
}

std::string NameOf(char32_t character) {
  return "U+" + std::to_string(static_cast<std::uint32_t>(character));
}

// A glyph with ink: contour ends that rise, each closing a polygon of at least three points, the
// last at the end of the points; and an advance that moves the pen on.
void ExpectDrawable(char32_t character) {
  const std::optional<CharacterOutline> glyph = TextGlyphOf(character);
  ASSERT_TRUE(glyph) << NameOf(character);
  EXPECT_GT(glyph->advance, 0) << NameOf(character);
  ASSERT_FALSE(glyph->outline.contourEnds.empty()) << NameOf(character);
  std::size_t start = 0;
  for (const std::uint16_t end : glyph->outline.contourEnds) {
    EXPECT_GE(end, start + 3) << NameOf(character);
    start = end;
  }
  EXPECT_EQ(start, glyph->outline.points.size()) << NameOf(character);
}

TEST(TextGlyphsTest, TheStatusLinesCharactersCanBeDrawnBetweenTheFontsLines) {
  const TextFontLines lines = TextFontLinesInUnits();
  EXPECT_GT(lines.ascender, 0);
  EXPECT_GT(lines.descender, 0);
  for (const char32_t character : std::u32string_view(U"0123456789X:年月日时分秒坐标（）：")) {
    ExpectDrawable(character);
    const std::optional<CharacterOutline> glyph = TextGlyphOf(character);
    ASSERT_TRUE(glyph);
    for (const OutlinePoint& point : glyph->outline.points) {
      EXPECT_LE(point.y, lines.ascender) << NameOf(character);
      EXPECT_GE(point.y, -lines.descender) << NameOf(character);
    }
  }
}

TEST(TextGlyphsTest, ACharacterNoTextHoldsHasNoGlyph) {
  // Below the space, the delete control, a private-use character, a Chinese character no text
  // uses, and one past the last code point.
  for (const char32_t character : {U'\x1F', U'\x7F', U'\uE000', U'龙', char32_t{0x110000}}) {
    EXPECT_FALSE(TextGlyphOf(character)) << NameOf(character);
  }
}

void ExpectMenuDrawable(const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    for (const char32_t character : CodePointsOf(item.text + item.hint)) {
      EXPECT_TRUE(TextGlyphOf(character)) << item.text << " " << NameOf(character);
    }
    ExpectMenuDrawable(item.submenu);
  }
}

// A text added to the window without redrawing the glyphs fails here.
TEST(TextGlyphsTest, EveryCharacterOfTheWindowsTextsHasAGlyph) {
  std::vector<std::string_view> texts = {kMainWindow.title, kTopLeftPrompt};
  for (const ControlRow& row : kControlTable) {
    texts.push_back(row.initialText);
  }
  for (const KeyAction action : {KeyAction::TopLeft, KeyAction::BottomRight, KeyAction::Start,
                                 KeyAction::Hide, KeyAction::Quit}) {
    texts.push_back(KeyActionName(action));
  }
  for (const std::string_view text : texts) {
    for (const char32_t character : CodePointsOf(text)) {
      EXPECT_TRUE(TextGlyphOf(character)) << text << " " << NameOf(character);
    }
  }
  SettingsMenu menu;
  ExpectMenuDrawable(menu.Build(Options{}).items);
}

}  // namespace
}  // namespace pindrel::skin
