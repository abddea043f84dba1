#include "platform/win32/window/skin_fonts.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <vector>

#include "platform/win32/system/text_conversion.h"
#include "platform/win32/window/window_scale.h"
#include "ui/control_table.h"

namespace pindrel {

namespace {

bool SameFace(std::wstring_view left, std::wstring_view right) {
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

bool GaveNamedFace(const FaceRequest& request, const FaceOutcome& outcome) {
  return request.face.empty() || SameFace(outcome.face, request.face) ||
         SameFace(outcome.face, request.localisedFace);
}

// A negative height asks for that character height in pixels.
UniqueFont CreateChineseFont(const FaceRequest& request, int height) {
  return UniqueFont(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, request.charset,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                                DEFAULT_PITCH, std::wstring(request.face).c_str()));
}

// Asks for the face and reads back, on a memory device context, which face the desktop matched
// and whether it has a glyph for each of `characters`.
FaceOutcome Probe(const FaceRequest& request, std::wstring_view characters) {
  FaceOutcome outcome;
  const UniqueFont font = CreateChineseFont(request, -PixelHeightOf(Font::YaHei12));
  const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  if (!font || !dc) {
    return outcome;
  }
  const SelectedObject selected(dc.Get(), font.Get());
  std::array<wchar_t, LF_FACESIZE> face{};
  if (GetTextFaceW(dc.Get(), static_cast<int>(face.size()), face.data()) > 0) {
    outcome.face = face.data();
  }
  std::vector<WORD> glyphs(characters.size());
  const DWORD converted =
      GetGlyphIndicesW(dc.Get(), characters.data(), static_cast<int>(characters.size()),
                       glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  outcome.hasEveryGlyph =
      converted == characters.size() &&
      std::none_of(glyphs.begin(), glyphs.end(), [](WORD glyph) { return glyph == 0xFFFF; });
  return outcome;
}

// The request to make the Chinese fonts from, tried against the status line's first text, which
// the window shows in the 12-pixel font from its first moment. The requests are tried in order
// only until one gives the face it names with every glyph, which on a usual system is the first.
ChosenFace ChooseFaceRequest() {
  const std::wstring characters = WideFromUtf8(RowOf(Control::提示标签3).initialText);
  std::vector<FaceOutcome> outcomes;
  for (const FaceRequest& request : kChineseFaceRequests) {
    outcomes.push_back(Probe(request, characters));
    if (outcomes.back().hasEveryGlyph && GaveNamedFace(request, outcomes.back())) {
      break;
    }
  }
  const std::size_t chosen = ChosenFaceRequest(outcomes);
  return {chosen, outcomes[chosen].face};
}

HFONT StockDefaultGuiFont() {
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// A copy of the desktop's default GUI font with the scale's height; none where the desktop's own
// has that height.
UniqueFont DefaultGuiFontAt(Scale scale) {
  LOGFONTW look = {};
  if (GetObjectW(StockDefaultGuiFont(), sizeof look, &look) != sizeof look) {
    return UniqueFont();
  }
  const LONG height = DefaultGuiFontHeightAt(scale, look.lfHeight);
  if (height == look.lfHeight) {
    return UniqueFont();
  }
  look.lfHeight = height;
  look.lfWidth = 0;
  return UniqueFont(CreateFontIndirectW(&look));
}

}  // namespace

std::size_t ChosenFaceRequest(std::span<const FaceOutcome> outcomes) {
  const std::size_t count = std::min(outcomes.size(), std::size(kChineseFaceRequests));
  for (std::size_t index = 0; index < count; ++index) {
    if (outcomes[index].hasEveryGlyph &&
        GaveNamedFace(kChineseFaceRequests[index], outcomes[index])) {
      return index;
    }
  }
  for (std::size_t index = 0; index < count; ++index) {
    if (outcomes[index].hasEveryGlyph) {
      return index;
    }
  }
  return 0;
}

SkinFonts::SkinFonts(Scale scale) : SkinFonts(scale, ChooseFaceRequest()) {}

SkinFonts::SkinFonts(Scale scale, ChosenFace chosen)
    : chosen_(std::move(chosen)),
      yaHei12_(CreateChineseFont(kChineseFaceRequests[chosen_.request],
                                 scale.FontHeight(-PixelHeightOf(Font::YaHei12)))),
      yaHei14_(CreateChineseFont(kChineseFaceRequests[chosen_.request],
                                 scale.FontHeight(-PixelHeightOf(Font::YaHei14)))),
      defaultGui_(DefaultGuiFontAt(scale)) {}

SkinFonts SkinFonts::At(Scale scale) const {
  return SkinFonts(scale, chosen_);
}

HFONT SkinFonts::Get(Font font) const {
  switch (font) {
    case Font::YaHei12:
      return yaHei12_.Get();
    case Font::YaHei14:
      return yaHei14_.Get();
    case Font::DefaultGui:
      break;
  }
  return defaultGui_ ? defaultGui_.Get() : StockDefaultGuiFont();
}

}  // namespace pindrel
