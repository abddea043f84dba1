// The characters' stored outlines and the text laid out from them: every character a key's name can
// hold has an outline, and a line laid out from them is what the captions' own outlines are.
#include "ui/skin/text_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "options/key_chord.h"
#include "ui/skin/caption_outlines.h"

namespace pindrel::skin {
namespace {

// Contour ends that rise, each closing a polygon of at least three points, the last at the end.
void ExpectWellFormed(const CaptionOutline& outline, const std::string& name) {
  std::size_t start = 0;
  for (const std::uint16_t end : outline.contourEnds) {
    EXPECT_GE(end, start + 3) << name;
    start = end;
  }
  EXPECT_EQ(start, outline.points.size()) << name;
}

TEST(TextOutlineTest, EveryPrintableCharacterHasAnOutlineAndNothingElseHas) {
  for (char32_t character = U' '; character <= U'~'; ++character) {
    const std::string name = "character " + std::to_string(character);
    const std::optional<CharacterOutline> glyph = OutlineOfCharacter(character);
    ASSERT_TRUE(glyph) << name;
    EXPECT_GT(glyph->advance, 0) << name;
    EXPECT_EQ(glyph->outline.contourEnds.empty(), character == U' ') << name;
    ExpectWellFormed(glyph->outline, name);
  }
  for (const char32_t character : {U'\x1F', U'\x7F', U'启'}) {
    EXPECT_FALSE(OutlineOfCharacter(character)) << int(character);
  }
}

TEST(TextOutlineTest, EveryKeysNameCanBeDrawn) {
  for (std::uint32_t modifiers = 0; modifiers < 16; ++modifiers) {
    for (std::uint32_t key = 1; key < 256; ++key) {
      std::string name = "(";
      name.append(KeyChordName({modifiers, key})).append(")");
      for (const char character : name) {
        const std::optional<CharacterOutline> glyph =
            OutlineOfCharacter(static_cast<unsigned char>(character));
        ASSERT_TRUE(glyph && !glyph->outline.points.empty()) << name << " '" << character << "'";
      }
    }
  }
}

TEST(TextOutlineTest, TheDefaultKeyLaidOutIsTheKeyCaptionsOwnOutline) {
  const TextOutline laid = LayOutText("(F9)");
  const TextOutline caption = CaptionAsText(OutlineOf(Caption::Key));
  ASSERT_EQ(laid.points.size(), caption.points.size());
  for (std::size_t i = 0; i < laid.points.size(); ++i) {
    EXPECT_EQ(laid.points[i].x, caption.points[i].x) << i;
    EXPECT_EQ(laid.points[i].y, caption.points[i].y) << i;
  }
  EXPECT_EQ(laid.contourEnds, caption.contourEnds);
}

// A line longer than any key's name runs past the stored outlines' 16-bit range, and each
// character still lies the advances of those before it along.
TEST(TextOutlineTest, ALongLineGoesOnPastTheStoredRange) {
  const std::string text = "(Ctrl+Alt+Shift+Win+PrintScreen) (Ctrl+Alt+Shift+Win+PrintScreen)";
  const TextOutline laid = LayOutText(text);
  std::int64_t pen = 0;
  std::size_t points = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const CharacterOutline glyph = *OutlineOfCharacter(static_cast<unsigned char>(text[i]));
    points += glyph.outline.points.size();
    if (i + 1 < text.size()) {
      pen += glyph.advance;
    }
  }
  ASSERT_EQ(laid.points.size(), points);
  const CharacterOutline closing = *OutlineOfCharacter(U')');
  EXPECT_GT(pen, 32767);
  EXPECT_EQ(laid.points.back().x, static_cast<double>(pen + closing.outline.points.back().x));
  EXPECT_EQ(laid.contourEnds.back(), points);
}

}  // namespace
}  // namespace pindrel::skin
