#include "platform/x11/line_edit.h"

#include <algorithm>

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

}  // namespace

void LineEdit::SetText(std::string_view text) {
  text_ = OneLine(text);
  caret_ = text_.size();
  anchor_ = caret_;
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

void LineEdit::ReplaceSelection(std::string_view replacement) {
  const std::size_t start = SelectionStart();
  text_.replace(start, SelectionEnd() - start, replacement);
  caret_ = start + replacement.size();
  anchor_ = caret_;
}

void LineEdit::Insert(std::string_view typed) {
  ReplaceSelection(OneLine(typed));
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

void LineEdit::PlaceCaretAt(int x, CaretMotion motion, const MeasureText& measure) {
  const int target = x + scrollOffset_;
  const std::string_view text = text_;
  const auto widthTo = [&](std::size_t pos) { return measure(text.substr(0, pos)); };
  if (target <= 0 || text.empty()) {
    MoveCaretTo(0, motion);
    return;
  }
  // Prefix widths grow with the prefix, so a binary search over boundaries finds the two that
  // bracket the target with a logarithmic number of measurements, even in a very long text.
  std::size_t low = 0;
  std::size_t high = text.size();
  int lowWidth = 0;
  int highWidth = widthTo(high);
  if (highWidth < target) {
    MoveCaretTo(high, motion);
    return;
  }
  while (true) {
    std::size_t middle = BoundaryAtOrBefore(text, low + (high - low) / 2);
    if (middle == low) {
      middle = NextBoundary(text, low);
    }
    if (middle == high) {
      break;
    }
    const int middleWidth = widthTo(middle);
    if (middleWidth < target) {
      low = middle;
      lowWidth = middleWidth;
    } else {
      high = middle;
      highWidth = middleWidth;
    }
  }
  MoveCaretTo(highWidth - target <= target - lowWidth ? high : low, motion);
}

void LineEdit::KeepCaretVisible(int boxWidth, const MeasureText& measure) {
  const int room = std::max(boxWidth, 1);
  const int caretX = measure(std::string_view(text_).substr(0, caret_));
  const int textWidth = caret_ == text_.size() ? caretX : measure(text_);
  if (caretX < scrollOffset_) {
    scrollOffset_ = caretX;
  } else if (caretX >= scrollOffset_ + room) {
    scrollOffset_ = caretX - room + 1;
  }
  scrollOffset_ = std::min(scrollOffset_, std::max(textWidth - room + 1, 0));
}

}  // namespace pindrel
