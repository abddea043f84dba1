// The fonts of the skin at the window's scale: the desktop's default GUI font and "微软雅黑" at 12
// and 14 pixels, each height scaled. The Chinese face is asked for by the name every system
// language knows, and when the font the desktop gives has no glyphs for the window's Chinese texts,
// a Chinese face that every Windows 10 and 11 has takes its place.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

#include "platform/win32/system/unique_handles.h"
#include "ui/scale.h"
#include "ui/skin.h"

namespace pindrel {

// One way of asking for the Chinese face: a face name (empty: the desktop picks one for the
// character set), the name a Chinese system may report for it, and the character set.
struct FaceRequest {
  std::wstring_view face;
  std::wstring_view localisedFace;
  BYTE charset;
};

// In order of preference: the skin's own face, its variant made for window texts, the Chinese
// system face, and any face the desktop has for simplified Chinese.
inline constexpr FaceRequest kChineseFaceRequests[] = {
    {L"Microsoft YaHei", L"微软雅黑", DEFAULT_CHARSET},
    {L"Microsoft YaHei UI", L"微软雅黑 UI", DEFAULT_CHARSET},
    {L"SimSun", L"宋体", DEFAULT_CHARSET},
    {L"", L"", GB2312_CHARSET},
};

// What the desktop gave for one request: the face the font was matched to, and whether that face
// has a glyph for every character tried.
struct FaceOutcome {
  std::wstring face;
  bool hasEveryGlyph = false;
};

// The request whose font to use, from the outcomes of kChineseFaceRequests in order (of all of
// them, or of the first ones up to one that settles the choice): the first that gave the face it
// named (or, for the unnamed one, any face) with every glyph; failing that, the first with every
// glyph under another face; failing that, the skin's own face.
std::size_t ChosenFaceRequest(std::span<const FaceOutcome> outcomes);

// The request the fonts are made from, and the face the desktop matched to it.
struct ChosenFace {
  std::size_t request = 0;
  std::wstring face;
};

class SkinFonts {
 public:
  // Chooses the Chinese face and makes the fonts at `scale`.
  explicit SkinFonts(Scale scale);
  // The same faces at another scale.
  SkinFonts At(Scale scale) const;

  HFONT Get(Font font) const;
  // The face the Chinese fonts were matched to.
  const std::wstring& ChineseFace() const { return chosen_.face; }

 private:
  SkinFonts(Scale scale, ChosenFace chosen);

  ChosenFace chosen_;
  UniqueFont yaHei12_;
  UniqueFont yaHei14_;
  // Empty where the desktop's own default GUI font has the height the scale asks for.
  UniqueFont defaultGui_;
};

}  // namespace pindrel
