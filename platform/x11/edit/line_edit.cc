#include "platform/x11/edit/line_edit.h"

#include <algorithm>
#include <climits>

namespace pindrel {
namespace {

struct ByteRange {
  unsigned char low;
  unsigned char high;
};

bool InRange(unsigned char byte, ByteRange range) {
  return byte >= range.low && byte <= range.high;
}

// The length of the well-formed UTF-8 sequence starting at `pos`, or 0 when the bytes there are
// not one (a stray continuation byte, a truncated, overlong or surrogate sequence, or a code point
// beyond U+10FFFF). The second byte's range is what rules out the overlong and out-of-range forms.
std::size_t WellFormedLength(std::string_view text, std::size_t pos) {
  constexpr ByteRange kContinuation{0x80, 0xBF};
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 0;
  ByteRange second = kContinuation;
  if (lead < 0x80) {
    return 1;
  } else if (InRange(lead, {0xC2, 0xDF})) {
    length = 2;
  } else if (lead == 0xE0) {
    length = 3;
    second = {0xA0, 0xBF};
  } else if (lead == 0xED) {
    length = 3;
    second = {0x80, 0x9F};
  } else if (InRange(lead, {0xE1, 0xEF})) {
    length = 3;
  } else if (lead == 0xF0) {
    length = 4;
    second = {0x90, 0xBF};
  } else if (lead == 0xF4) {
    length = 4;
    second = {0x80, 0x8F};
  } else if (InRange(lead, {0xF1, 0xF3})) {
    length = 4;
  } else {
    return 0;
  }
  if (text.size() - pos < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const ByteRange allowed = i == 1 ? second : kContinuation;
    if (!InRange(static_cast<unsigned char>(text[pos + i]), allowed)) {
      return 0;
    }
  }
  return length;
}

// The boundary after the character that starts at `pos` (which is below the text's size).
std::size_t NextBoundary(std::string_view text, std::size_t pos) {
  return pos + std::max<std::size_t>(WellFormedLength(text, pos), 1);
}

// `pos` itself when it is a boundary, else the start of the well-formed sequence it falls inside.
// Such a sequence starts at most three bytes back, on a lead byte no other sequence covers.
std::size_t BoundaryAtOrBefore(std::string_view text, std::size_t pos) {
  for (std::size_t back = 1; back <= 3 && back <= pos; ++back) {
    if (WellFormedLength(text, pos - back) > back) {
      return pos - back;
    }
  }
  return pos;
}

// The boundary before the character that ends at `pos` (which is above zero).
std::size_t PreviousBoundary(std::string_view text, std::size_t pos) {
  return BoundaryAtOrBefore(text, pos - 1);
}

bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// The text made fit for one line, as described in the header.
std::string OneLine(std::string_view text) {
  const std::size_t first = text.find_first_not_of("\r\n");
  if (first == std::string_view::npos) {
    return {};
  }
  text = text.substr(first, text.find_last_not_of("\r\n") + 1 - first);
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool crBeforeLf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (crBeforeLf) {
      continue;
    }
    if (IsLineBreak(c) || c == '\t') {
      line += ' ';
    } else if (!IsControl(c)) {
      line += c;
    }
  }
  return line;
}

// Wider than any box: what a piece of more than kMostBytesInView bytes counts as.
constexpr int kBeyondView = INT_MAX / 4;

// The width of text[from, to), or kBeyondView when that is too long a piece to measure.
int WidthBetween(std::string_view text, std::size_t from, std::size_t to,
                 const MeasureText& measure) {
  if (to - from > kMostBytesInView) {
    return kBeyondView;
  }
  return measure(text.substr(from, to - from));
}

// A boundary reached by walking over whole characters, the width walked over and the width of
// the last character stepped over.
struct Walk {
  std::size_t position;
  int width;
  int lastStep;
};

// Walks left from `end`, a character at a time, until at least `wanted` pixels lie between the
// walk and `end`, the text starts or kMostBytesInView bytes are behind.
Walk WalkLeft(std::string_view text, std::size_t end, int wanted, const MeasureText& measure) {
  Walk walk = {end, 0, 0};
  while (walk.width < wanted && walk.position > 0 && end - walk.position < kMostBytesInView) {
    const std::size_t previous = PreviousBoundary(text, walk.position);
    walk.lastStep = measure(text.substr(previous, walk.position - previous));
    walk.width += walk.lastStep;
    walk.position = previous;
  }
  return walk;
}

// Walks right from `start` the same way, until `wanted` pixels lie between `start` and the walk.
Walk WalkRight(std::string_view text, std::size_t start, int wanted, const MeasureText& measure) {
  Walk walk = {start, 0, 0};
  while (walk.width < wanted && walk.position < text.size() &&
         walk.position - start < kMostBytesInView) {
    const std::size_t next = NextBoundary(text, walk.position);
    walk.lastStep = measure(text.substr(walk.position, next - walk.position));
    walk.width += walk.lastStep;
    walk.position = next;
  }
  return walk;
}

}  // namespace

void LineEdit::SetText(std::string_view text) {
  text_ = OneLine(text);
  caret_ = text_.size();
  anchor_ = caret_;
  ScrollTo(0, 0);
}

std::size_t LineEdit::SelectionStart() const {
  return std::min(anchor_, caret_);
}

std::size_t LineEdit::SelectionEnd() const {
  return std::max(anchor_, caret_);
}

std::string_view LineEdit::SelectedText() const {
  return std::string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void LineEdit::MoveCaretTo(std::size_t position, CaretMotion motion) {
  caret_ = position;
  if (motion == CaretMotion::Move) {
    anchor_ = position;
  }
}

void LineEdit::Left(CaretMotion motion) {
  if (motion == CaretMotion::Move && HasSelection()) {
    MoveCaretTo(SelectionStart(), motion);
  } else if (caret_ > 0) {
    MoveCaretTo(PreviousBoundary(text_, caret_), motion);
  }
}

void LineEdit::Right(CaretMotion motion) {
  if (motion == CaretMotion::Move && HasSelection()) {
    MoveCaretTo(SelectionEnd(), motion);
  } else if (caret_ < text_.size()) {
    MoveCaretTo(NextBoundary(text_, caret_), motion);
  }
}

void LineEdit::Home(CaretMotion motion) {
  MoveCaretTo(0, motion);
}

void LineEdit::End(CaretMotion motion) {
  MoveCaretTo(text_.size(), motion);
}

void LineEdit::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

// A change that reaches back before the first character in view brings the view's start to the
// change, where the caret lands, so the view never starts inside or beyond the changed text.
void LineEdit::ReplaceSelection(std::string_view replacement) {
  const std::size_t start = SelectionStart();
  text_.replace(start, SelectionEnd() - start, replacement);
  caret_ = start + replacement.size();
  anchor_ = caret_;
  if (scrollStart_ > start) {
    ScrollTo(start, 0);
  }
}

bool LineEdit::Insert(std::string_view typed) {
  const std::string line = OneLine(typed);
  if (line.empty()) {
    return false;
  }
  ReplaceSelection(line);
  return true;
}

void LineEdit::Backspace() {
  if (!HasSelection() && caret_ > 0) {
    anchor_ = PreviousBoundary(text_, caret_);
  }
  ReplaceSelection({});
}

void LineEdit::Delete() {
  if (!HasSelection() && caret_ < text_.size()) {
    anchor_ = NextBoundary(text_, caret_);
  }
  ReplaceSelection({});
}

std::string LineEdit::Cut() {
  std::string removed(SelectedText());
  ReplaceSelection({});
  return removed;
}

// Walks from the view's start towards the pixel `x` of the box and stops on the nearer of the two
// boundaries around it; the right one when they are as near.
void LineEdit::PlaceCaretAt(int x, CaretMotion motion, const MeasureText& measure) {
  const std::string_view text = text_;
  const int target = x + scrollPixels_;
  if (target >= 0) {
    const Walk walk = WalkRight(text, scrollStart_, target, measure);
    const bool between = walk.width >= target && walk.position != scrollStart_;
    const bool nearerLeft = between && walk.width - target > target - (walk.width - walk.lastStep);
    MoveCaretTo(nearerLeft ? PreviousBoundary(text, walk.position) : walk.position, motion);
    return;
  }
  const Walk walk = WalkLeft(text, scrollStart_, -target, measure);
  const bool between = walk.width >= -target && walk.position != scrollStart_;
  const bool nearerRight = between && walk.lastStep - walk.width - target <= target + walk.width;
  MoveCaretTo(nearerRight ? NextBoundary(text, walk.position) : walk.position, motion);
}

void LineEdit::ScrollTo(std::size_t start, int pixels) {
  scrollStart_ = start;
  scrollPixels_ = std::max(pixels, 0);
}

void LineEdit::ScrollToRightEdge(std::size_t position, int room, const MeasureText& measure) {
  const Walk walk = WalkLeft(text_, position, room - 1, measure);
  ScrollTo(walk.position, walk.width - (room - 1));
}

void LineEdit::KeepCaretVisible(int boxWidth, const MeasureText& measure) {
  const int room = std::max(boxWidth, 1);
  if (caret_ < scrollStart_) {
    ScrollTo(caret_, 0);
  } else {
    const int caretX = WidthBetween(text_, scrollStart_, caret_, measure) - scrollPixels_;
    if (caretX < 0) {
      ScrollTo(caret_, 0);
    } else if (caretX >= room) {
      ScrollToRightEdge(caret_, room, measure);
    }
  }
  const bool scrolled = scrollStart_ > 0 || scrollPixels_ > 0;
  if (scrolled &&
      WidthBetween(text_, scrollStart_, text_.size(), measure) - scrollPixels_ < room - 1) {
    ScrollToRightEdge(text_.size(), room, measure);
  }
}

std::string_view LineEdit::VisibleText(int boxWidth, const MeasureText& measure) const {
  const Walk walk = WalkRight(text_, scrollStart_, scrollPixels_ + boxWidth, measure);
  return std::string_view(text_).substr(scrollStart_, walk.position - scrollStart_);
}

int LineEdit::ViewX(std::size_t position, int boxWidth, const MeasureText& measure) const {
  if (position < scrollStart_) {
    return -1;
  }
  const int x = WidthBetween(text_, scrollStart_, position, measure) - scrollPixels_;
  return std::clamp(x, -1, boxWidth);
}

}  // namespace pindrel
