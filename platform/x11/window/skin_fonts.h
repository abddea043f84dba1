// The skin's fonts. The window's texts are drawn from the glyphs the program carries (the caption
// font's, for every character its own texts hold), uploaded to the server as render glyphs the
// first time each is drawn, so that the window needs neither fontconfig nor a system font to show:
// starting is quicker, and no large font is mapped. A character without a carried glyph (typed or
// pasted into a box) is drawn from the desktop's Chinese font at the same size, which is opened
// through fontconfig and Xft the first time one is met. Every font is at its pixel size at the
// window's scale.
#pragma once

#include <array>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/x11/session/x_resources.h"
#include "platform/x11/window/outline_face.h"
#include "platform/x11/window/text_target.h"
#include "ui/scale.h"
#include "ui/skin.h"

namespace pindrel::x11 {

// The desktop's sans-serif Chinese face for dialog texts at 12 pixels when every clock text of
// this century fits the clock's label there, else at 11 (both sizes and the label at `scale`);
// none when fontconfig finds no font. What a window without carried glyphs draws its texts in.
OwnedFont OpenGuiFont(Display* display, int screen, Scale scale);

class SkinFonts {
 public:
  SkinFonts(Display* display, int screen, Scale scale);

  // Whole pixels above and below the baseline that a line of `font` takes.
  int Ascent(Font font) const { return FaceOf(font).outline.Ascent(); }
  int Descent(Font font) const { return FaceOf(font).outline.Descent(); }
  // The advance of `text` in `font`, in pixels: the sum of its characters' advances, so that a
  // text measures the same whole or in pieces.
  int Width(Font font, std::string_view text) const;
  // Draws `text` in `font` and `colour` onto `target`, its pen starting at `x` on `baseline`.
  void Draw(TextTarget& target, Font font, Rgb colour, int x, int baseline,
            std::string_view text) const;

 private:
  struct Face {
    explicit Face(int pixelSize) : outline(pixelSize) {}

    OutlineFace outline;
    std::string_view desktopFamilies;
    // Filled as the glyphs are first drawn, and the desktop's font as it is first needed.
    mutable OwnedGlyphSet glyphs;
    mutable std::unordered_set<char32_t> uploaded;
    mutable OwnedFont desktopFont;
    mutable bool desktopFontTried = false;
  };

  const Face& FaceOf(Font font) const { return faces_[static_cast<std::size_t>(font)]; }
  // The length of the run of characters at `at` that are carried (or, when `carried` is false,
  // that are not).
  std::size_t RunLength(const Face& face, std::string_view text, std::size_t at,
                        bool carried) const;
  int DesktopWidth(const Face& face, std::string_view text) const;
  XftFont* DesktopFont(const Face& face) const;
  void Upload(const Face& face, char32_t character) const;
  // The solid fill of `colour` that glyphs are composited from, made the first time it is needed:
  // the window draws its texts in a few colours, the clock's once a second.
  ::Picture FillOf(Rgb colour) const;

  Display* display_;
  int screen_;
  std::array<Face, 3> faces_;
  mutable std::vector<std::pair<Rgb, OwnedRenderPicture>> fills_;
  mutable std::vector<unsigned int> runGlyphs_;  // the glyphs of the run being drawn
};

}  // namespace pindrel::x11
