// The editing model behind the X11 program's single-line edit boxes, apart from any X header: the
// text, the caret, the selection and how far the text is scrolled. The X glue feeds it keys and
// mouse presses, calls KeepCaretVisible after every change, then draws VisibleText() at
// -ScrollPixels() and the caret and selection at their ViewX().
//
// A box may hold megabytes (a paste), so the view is kept as the character where it starts plus
// the pixels of that character's part of the text scrolled out on the left, and everything is
// measured from there: scrolling, clicking and drawing measure at most kMostBytesInView bytes,
// whatever the length of the text.
//
// Text is UTF-8, kept byte for byte. Positions are byte offsets that always sit on a character
// boundary: a well-formed UTF-8 sequence is one character, and every byte that is not part of one
// is a character of its own, so a stray byte can be stepped over and deleted but a code point is
// never split.
//
// The box holds one line: text coming in through SetText or Insert loses its line breaks at its
// two ends, each line break inside it (CR, LF or CR LF) becomes one space, a tab becomes a space
// and every other control character (below 0x20, and 0x7F) is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pindrel {

// The pixel width of a text drawn in the box's font; the box asks it for pieces of its text. The
// width of a piece is the sum of its characters' widths.
using MeasureText = std::function<int(std::string_view)>;

// The most bytes of text the box measures or draws at a time: far more than the widest box shows
// even in the narrowest font, so only a text of (nearly) invisible characters is ever cut short.
inline constexpr std::size_t kMostBytesInView = 4096;

// Whether a caret motion drops the selection or stretches it from the anchor (Shift held).
enum class CaretMotion : std::uint8_t { Move, Extend };

class LineEdit {
 public:
  // The program writes the box: the caret goes to the end and nothing is selected.
  void SetText(std::string_view text);
  const std::string& Text() const { return text_; }

  std::size_t Caret() const { return caret_; }
  bool HasSelection() const { return anchor_ != caret_; }
  // The selected bytes are [SelectionStart, SelectionEnd); both equal the caret without selection.
  std::size_t SelectionStart() const;
  std::size_t SelectionEnd() const;
  // A view into Text(), valid until the next change.
  std::string_view SelectedText() const;

  // Moving left or right without Extend while text is selected collapses the selection to its
  // start or end instead of stepping.
  void Left(CaretMotion motion);
  void Right(CaretMotion motion);
  void Home(CaretMotion motion);
  void End(CaretMotion motion);
  void SelectAll();

  // Typing and pasting: replaces the selection and leaves the caret after the inserted text.
  // Returns false and changes nothing when nothing is left to insert once the text is made one
  // line (a typed Return or Escape, a paste of line breaks only): the selection stays as it was.
  bool Insert(std::string_view typed);
  // Each removes the selection if there is one, else the character before or after the caret.
  void Backspace();
  void Delete();
  // Removes the selection and returns it (empty when nothing is selected).
  std::string Cut();

  // A mouse press (Move) or a drag or shift-press (Extend) at `x` pixels from the box's left edge
  // puts the caret on the nearest character boundary of the text as it is drawn now.
  void PlaceCaretAt(int x, CaretMotion motion, const MeasureText& measure);

  // The first character in view (a byte offset) and how many of its pixels and the following
  // ones are scrolled out on the left.
  std::size_t ScrollStart() const { return scrollStart_; }
  int ScrollPixels() const { return scrollPixels_; }
  // Scrolls as little as possible so the caret, drawn one pixel wide at its offset, is inside a
  // box `boxWidth` pixels wide, and no further than needed to show the end of the text, so a
  // shrinking text never leaves empty room on the right while some of it is hidden on the left.
  void KeepCaretVisible(int boxWidth, const MeasureText& measure);

  // The text from ScrollStart() to the first character that reaches past the right edge of a box
  // `boxWidth` pixels wide; draw it at -ScrollPixels().
  std::string_view VisibleText(int boxWidth, const MeasureText& measure) const;
  // Where the boundary `position` is drawn in a box `boxWidth` pixels wide: -1 for anything left
  // of the box, `boxWidth` for anything right of it.
  int ViewX(std::size_t position, int boxWidth, const MeasureText& measure) const;

 private:
  void MoveCaretTo(std::size_t position, CaretMotion motion);
  void ReplaceSelection(std::string_view replacement);
  void ScrollTo(std::size_t start, int pixels);
  // Scrolls so that `position` is drawn at the right edge of a box `room` pixels wide.
  void ScrollToRightEdge(std::size_t position, int room, const MeasureText& measure);

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::size_t scrollStart_ = 0;
  int scrollPixels_ = 0;
};

}  // namespace pindrel
