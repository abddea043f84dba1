// The Chinese face of the skin's 12- and 14-pixel fonts: which request is kept for what the
// desktop gave, and that on this desktop the fonts made draw the status line's Chinese texts.
#include "platform/win32/window/skin_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "platform/win32/system/text_conversion.h"

namespace pindrel {
namespace {

struct ChoiceCase {
  const char* system;
  std::vector<FaceOutcome> outcomes;  // one per request, in the order of kChineseFaceRequests
  std::size_t chosen;
};

TEST(SkinFontsTest, KeepsTheFirstRequestThatGaveItsFaceWithEveryGlyph) {
  const FaceOutcome latin = {L"Tahoma", false};
  const FaceOutcome fallback = {L"WenQuanYi Micro Hei", true};
  // clang-format off
  const ChoiceCase cases[] = {
    {"Chinese system, localised name reported", {{L"微软雅黑", true}, latin, latin, latin},  0},
    {"any system with the face",                {{L"Microsoft YaHei", true}, latin, latin, latin}, 0},
    {"face name in other letter case",          {{L"microsoft yahei", true}, latin, latin, latin}, 0},
    {"face missing, Latin substitute",          {latin, {L"Microsoft YaHei UI", true}, latin, latin}, 1},
    {"named face without Chinese glyphs",       {{L"Microsoft YaHei", false}, {L"Microsoft YaHei UI", true}, latin, latin}, 1},
    {"only the system face, localised",         {latin, latin, {L"宋体", true}, latin}, 2},
    {"CJK substitute for every named face",     {fallback, fallback, fallback, fallback}, 3},
    {"charset request only",                    {latin, latin, latin, fallback}, 3},
    {"CJK substitute, charset request fails",   {latin, fallback, latin, latin}, 1},
    {"nothing draws Chinese",                   {latin, latin, latin, latin}, 0},
    {"no outcomes at all",                      {}, 0},
  };
  // clang-format on
  for (const ChoiceCase& choice : cases) {
    EXPECT_EQ(ChosenFaceRequest(choice.outcomes), choice.chosen) << choice.system;
  }
}

// Every character of `text` has a glyph in `font`.
bool DrawsEveryCharacter(HFONT font, const std::wstring& text) {
  const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const SelectedObject selected(dc.Get(), font);
  std::vector<WORD> glyphs(text.size());
  if (GetGlyphIndicesW(dc.Get(), text.data(), static_cast<int>(text.size()), glyphs.data(),
                       GGI_MARK_NONEXISTING_GLYPHS) != text.size()) {
    return false;
  }
  return std::find(glyphs.begin(), glyphs.end(), 0xFFFF) == glyphs.end();
}

TEST(SkinFontsTest, ChineseFontsOfThisDesktopDrawTheStatusLinesTexts) {
  const SkinFonts fonts{Scale()};
  std::cout << "Chinese face: " << Utf8FromWide(fonts.ChineseFace()) << '\n';
  RecordProperty("ChineseFace", Utf8FromWide(fonts.ChineseFace()));
  const std::wstring texts[] = {
      WideFromUtf8("当前未获取范围坐标，默认鼠标坐标"),
      WideFromUtf8("请按F8获取右下角坐标"),
      WideFromUtf8("适配反向范围坐标成功，请启动"),
  };
  for (const Font font : {Font::YaHei12, Font::YaHei14}) {
    ASSERT_NE(fonts.Get(font), nullptr);
    for (const std::wstring& text : texts) {
      EXPECT_TRUE(DrawsEveryCharacter(fonts.Get(font), text))
          << PixelHeightOf(font) << " px: " << Utf8FromWide(text);
    }
  }
}

}  // namespace
}  // namespace pindrel
