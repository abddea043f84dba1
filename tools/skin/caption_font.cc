#include "tools/skin/caption_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/skin/outline_flattener.h"

namespace pindrel::skin_tool {
namespace {

using skin::TextCoverage;

constexpr int kLargestSize = 64;

// One glyph's coverage bitmap at its place: x from the text's start, y from the baseline down.
struct PlacedGlyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;
};

PlacedGlyph CopyGlyph(const FT_GlyphSlot slot, int penX) {
  const FT_Bitmap& bitmap = slot->bitmap;
  PlacedGlyph glyph{penX + slot->bitmap_left,
                    -slot->bitmap_top,
                    static_cast<int>(bitmap.width),
                    static_cast<int>(bitmap.rows),
                    {}};
  glyph.values.reserve(static_cast<std::size_t>(glyph.width) * glyph.height);
  for (int row = 0; row < glyph.height; ++row) {
    const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    glyph.values.insert(glyph.values.end(), line, line + glyph.width);
  }
  return glyph;
}

// The glyphs drawn into one coverage image that holds exactly their inked pixels.
TextCoverage Compose(const std::vector<PlacedGlyph>& glyphs) {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool any = false;
  for (const PlacedGlyph& glyph : glyphs) {
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        if (glyph.values[static_cast<std::size_t>(y) * glyph.width + x] == 0) {
          continue;
        }
        const int pixelX = glyph.left + x;
        const int pixelY = glyph.top + y;
        left = any ? std::min(left, pixelX) : pixelX;
        top = any ? std::min(top, pixelY) : pixelY;
        right = any ? std::max(right, pixelX + 1) : pixelX + 1;
        bottom = any ? std::max(bottom, pixelY + 1) : pixelY + 1;
        any = true;
      }
    }
  }
  TextCoverage text{right - left, bottom - top, {}};
  text.values.assign(static_cast<std::size_t>(text.width) * text.height, 0);
  for (const PlacedGlyph& glyph : glyphs) {
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        const std::uint8_t value = glyph.values[static_cast<std::size_t>(y) * glyph.width + x];
        if (value == 0) {
          continue;
        }
        std::uint8_t& target =
            text.values[static_cast<std::size_t>(glyph.top + y - top) * text.width +
                        (glyph.left + x - left)];
        target = std::max(target, value);
      }
    }
  }
  return text;
}

// Loads the character's glyph unhinted, in font units, into the face's glyph slot.
void LoadUnscaled(FT_Face face, char32_t character) {
  if (FT_Get_Char_Index(face, character) == 0 ||
      FT_Load_Char(face, character, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
    throw std::runtime_error("the caption font has no outline for a caption character");
  }
}

}  // namespace

struct CaptionFont::FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

CaptionFont::CaptionFont(const FontFile& file) : freeType_(std::make_unique<FreeType>()) {
  if (FT_Init_FreeType(&freeType_->library) != 0) {
    throw std::runtime_error("FreeType cannot start");
  }
  if (FT_New_Face(freeType_->library, file.path.c_str(), file.faceIndex, &freeType_->face) != 0) {
    FT_Done_FreeType(freeType_->library);
    throw std::runtime_error("FreeType cannot open " + file.path);
  }
}

CaptionFont::~CaptionFont() {
  FT_Done_Face(freeType_->face);
  FT_Done_FreeType(freeType_->library);
}

TextCoverage CaptionFont::RenderFitted(skin::Caption caption, int boxWidth, int boxHeight) const {
  const std::u32string_view text = skin::TextOf(caption).text;
  for (int size = kLargestSize; size > 0; --size) {
    TextCoverage rendered = Render(text, size);
    if (rendered.width <= boxWidth && rendered.height <= boxHeight) {
      return rendered;
    }
  }
  throw std::runtime_error("no font size fits the caption into its box");
}

TextCoverage CaptionFont::Render(std::u32string_view text, int pixelSize) const {
  FT_Face face = freeType_->face;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    throw std::runtime_error("FreeType cannot set the pixel size");
  }
  std::vector<PlacedGlyph> glyphs;
  int penX = 0;
  for (const char32_t character : text) {
    if (FT_Get_Char_Index(face, character) == 0) {
      throw std::runtime_error("the caption font has no glyph for a caption character");
    }
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
      throw std::runtime_error("FreeType cannot render a caption character");
    }
    glyphs.push_back(CopyGlyph(face->glyph, penX));
    penX += static_cast<int>((face->glyph->advance.x + 32) >> 6);
  }
  return Compose(glyphs);
}

FlatOutline CaptionFont::Outline(skin::Caption caption) const {
  FT_Face face = freeType_->face;
  OutlineFlattener flattener;
  for (const char32_t character : skin::TextOf(caption).text) {
    LoadUnscaled(face, character);
    flattener.AddGlyph(face->glyph->outline);
    flattener.Advance(face->glyph->advance.x);
  }
  return flattener.Result();
}

CharacterShape CaptionFont::OutlineOfCharacter(char32_t character) const {
  FT_Face face = freeType_->face;
  LoadUnscaled(face, character);
  OutlineFlattener flattener;
  flattener.AddGlyph(face->glyph->outline);
  return {flattener.Result(), static_cast<std::int32_t>(face->glyph->advance.x)};
}

bool CaptionFont::HasGlyph(char32_t character) const {
  return FT_Get_Char_Index(freeType_->face, character) != 0;
}

int CaptionFont::UnitsPerEm() const {
  return freeType_->face->units_per_EM;
}

skin::TextFontLines CaptionFont::Lines() const {
  // FreeType gives the descender as a negative height; the program stores it as a depth.
  return {freeType_->face->ascender, -freeType_->face->descender};
}

}  // namespace pindrel::skin_tool
