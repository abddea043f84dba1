#include "platform/x11/edit/line_edit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pindrel {
namespace {

constexpr CaretMotion kMove = CaretMotion::Move;
constexpr CaretMotion kShift = CaretMotion::Extend;

// Every byte that starts a character counts once: 10 pixels for ASCII, 20 for a multi-byte
// character, as a font draws Chinese and full-width letters twice as wide as Latin ones.
int FixedWidth(std::string_view text) {
  int width = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      width += 10;
    } else if (byte >= 0xC0) {
      width += 20;
    }
  }
  return width;
}

struct EditCase {
  const char* name;
  std::string_view start;
  std::function<void(LineEdit&)> keys;
  std::string_view text;
  std::size_t caret;
  std::size_t selectionStart;
  std::size_t selectionEnd;
};

TEST(LineEditTest, EditingKeysAndShiftSelection) {
  const EditCase cases[] = {
      {"typing appends at the caret", "",
       [](LineEdit& e) {
         e.Insert("a");
         e.Insert("b");
       },
       "ab", 2, 2, 2},
      {"typing in the middle", "ac",
       [](LineEdit& e) {
         e.Left(kMove);
         e.Insert("b");
       },
       "abc", 2, 2, 2},
      {"backspace at the start does nothing", "abc",
       [](LineEdit& e) {
         e.Home(kMove);
         e.Backspace();
       },
       "abc", 0, 0, 0},
      {"delete at the end does nothing", "abc", [](LineEdit& e) { e.Delete(); }, "abc", 3, 3, 3},
      {"delete removes the character after the caret", "abc",
       [](LineEdit& e) {
         e.Home(kMove);
         e.Delete();
       },
       "bc", 0, 0, 0},
      {"shift-left twice then typing replaces the selection", "hello",
       [](LineEdit& e) {
         e.Left(kShift);
         e.Left(kShift);
         e.Insert("p!");
       },
       "help!", 5, 5, 5},
      {"shift-home then backspace removes everything before the caret", "abcd",
       [](LineEdit& e) {
         e.Left(kMove);
         e.Home(kShift);
         e.Backspace();
       },
       "d", 0, 0, 0},
      {"shift-end then delete removes everything after the caret", "abcd",
       [](LineEdit& e) {
         e.Home(kMove);
         e.Right(kMove);
         e.End(kShift);
         e.Delete();
       },
       "a", 1, 1, 1},
      {"left without shift collapses a selection to its start", "hello",
       [](LineEdit& e) {
         e.Left(kMove);
         e.Left(kShift);
         e.Left(kShift);
         e.Left(kMove);
       },
       "hello", 2, 2, 2},
      {"right without shift collapses a selection to its end", "hello",
       [](LineEdit& e) {
         e.SelectAll();
         e.Right(kMove);
       },
       "hello", 5, 5, 5},
      {"extending back across the anchor selects the other side", "abcd",
       [](LineEdit& e) {
         e.Home(kMove);
         e.Right(kMove);
         e.Right(kMove);
         e.Right(kShift);
         e.Left(kShift);
         e.Left(kShift);
       },
       "abcd", 1, 1, 2},
      {"shift at the ends keeps the selection", "ab",
       [](LineEdit& e) {
         e.SelectAll();
         e.Right(kShift);
       },
       "ab", 2, 0, 2},
      {"the program writing the box drops the selection", "abc",
       [](LineEdit& e) {
         e.SelectAll();
         e.SetText("xy");
       },
       "xy", 2, 2, 2},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    LineEdit edit;
    edit.SetText(c.start);
    c.keys(edit);
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(edit.Caret(), c.caret);
    EXPECT_EQ(edit.SelectionStart(), c.selectionStart);
    EXPECT_EQ(edit.SelectionEnd(), c.selectionEnd);
    EXPECT_EQ(edit.HasSelection(), c.selectionStart != c.selectionEnd);
  }
}

struct CharacterCase {
  const char* name;
  std::string_view text;
  std::vector<std::size_t> boundaries;
};

// Walking, backspacing and deleting stop on the same boundaries: a well-formed character whole,
// every other byte on its own, and the bytes are kept exactly as they came.
TEST(LineEditTest, CaretNeverSplitsACharacterAndStepsOverBadBytesOneByOne) {
  const CharacterCase cases[] = {
      {"Chinese between ASCII", "a中b", {0, 1, 4, 5}},
      {"two-byte, four-byte and full-width", "é😀Ｘ", {0, 2, 6, 9}},
      {"stray continuation and truncated sequence", "\x80\xE4\xB8", {0, 1, 2, 3}},
      {"truncated sequence before a whole one", "\xE4\xB8\xE4\xB8\xAD", {0, 1, 2, 5}},
      {"overlong slash in two bytes", "\xC0\xAF", {0, 1, 2}},
      {"overlong slash in three bytes", "\xE0\x80\xAF", {0, 1, 2, 3}},
      {"surrogate", "\xED\xA0\x80", {0, 1, 2, 3}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0, 1, 2, 3, 4}},
      {"byte that never starts UTF-8 before Chinese", "\xFF中", {0, 1, 4}},
  };
  for (const CharacterCase& c : cases) {
    SCOPED_TRACE(c.name);
    LineEdit edit;
    edit.SetText(c.text);
    EXPECT_EQ(edit.Text(), c.text);

    std::vector<std::size_t> walkedLeft{edit.Caret()};
    while (edit.Caret() > 0) {
      edit.Left(kMove);
      walkedLeft.insert(walkedLeft.begin(), edit.Caret());
    }
    EXPECT_EQ(walkedLeft, c.boundaries);

    std::vector<std::size_t> walkedRight{edit.Caret()};
    while (edit.Caret() < c.text.size()) {
      edit.Right(kMove);
      walkedRight.push_back(edit.Caret());
    }
    EXPECT_EQ(walkedRight, c.boundaries);

    for (std::size_t i = c.boundaries.size() - 1; i > 0; --i) {
      edit.Backspace();
      EXPECT_EQ(edit.Text(), c.text.substr(0, c.boundaries[i - 1]));
    }

    edit.SetText(c.text);
    edit.Home(kMove);
    edit.Right(kShift);
    EXPECT_EQ(edit.SelectedText(), c.text.substr(0, c.boundaries[1]));
    edit.Left(kMove);
    edit.Delete();
    EXPECT_EQ(edit.Text(), c.text.substr(c.boundaries[1]));
  }
}

struct OneLineCase {
  const char* name;
  std::string_view incoming;
  std::string_view kept;
};

TEST(LineEditTest, IncomingTextIsMadeOneLine) {
  const OneLineCase cases[] = {
      {"LF between lines becomes a space", "ab\ncd", "ab cd"},
      {"CR LF is one line break", "ab\r\ncd", "ab cd"},
      {"lone CR", "ab\rcd", "ab cd"},
      {"an empty line keeps its break", "a\n\nb", "a  b"},
      {"breaks at both ends are dropped", "\r\n\nabc\r\n", "abc"},
      {"nothing but breaks", "\n\r\n", ""},
      {"tab becomes a space", "a\tb", "a b"},
      {"other control characters are dropped", "a\x01\x1B\x7F-b", "a-b"},
      {"multi-byte text survives", "中\n文", "中 文"},
  };
  for (const OneLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    LineEdit written;
    written.SetText(c.incoming);
    EXPECT_EQ(written.Text(), c.kept);

    LineEdit pasted;
    pasted.SetText("[]");
    pasted.Left(kMove);
    pasted.Insert(c.incoming);
    EXPECT_EQ(pasted.Text(), std::string("[").append(c.kept).append("]"));
    EXPECT_EQ(pasted.Caret(), 1 + c.kept.size());
  }
}

TEST(LineEditTest, CutCopyAndMultiLinePaste) {
  LineEdit edit;
  edit.SetText("first second");
  EXPECT_EQ(edit.Cut(), "");
  EXPECT_EQ(edit.Text(), "first second");

  for (int i = 0; i < 6; ++i) {
    edit.Left(kShift);
  }
  EXPECT_EQ(edit.SelectedText(), "second");
  EXPECT_EQ(edit.Cut(), "second");
  EXPECT_EQ(edit.Text(), "first ");
  EXPECT_FALSE(edit.HasSelection());

  edit.Home(kMove);
  edit.End(kShift);
  edit.Insert("one\r\ntwo\nthree\n");
  EXPECT_EQ(edit.Text(), "one two three");
  EXPECT_EQ(edit.Caret(), edit.Text().size());
}

// How many pixels of the text lie left of the box, counted from the text's start.
int ScrollOffset(const LineEdit& edit) {
  return FixedWidth(std::string_view(edit.Text()).substr(0, edit.ScrollStart())) +
         edit.ScrollPixels();
}

// The caret pixel sits at its offset minus the scroll offset and must land inside the box.
void ExpectCaretInside(const LineEdit& edit, int boxWidth) {
  const int caretX =
      FixedWidth(std::string_view(edit.Text()).substr(0, edit.Caret())) - ScrollOffset(edit);
  EXPECT_GE(caretX, 0);
  EXPECT_LT(caretX, boxWidth);
  EXPECT_EQ(edit.ViewX(edit.Caret(), boxWidth, FixedWidth), caretX);
}

TEST(LineEditTest, ScrollingFollowsTheCaretAndPullsBackWhenTextShrinks) {
  constexpr int kBox = 100;
  std::size_t measured = 0;
  const MeasureText measure = [&measured](std::string_view text) {
    measured += text.size();
    return FixedWidth(text);
  };
  LineEdit edit;
  for (int i = 0; i < 15; ++i) {
    edit.Insert("x");
    edit.KeepCaretVisible(kBox, measure);
    ExpectCaretInside(edit, kBox);
  }
  EXPECT_EQ(ScrollOffset(edit), 150 - kBox + 1);

  const std::string longPaste(8 * 1024 * 1024, 'y');
  edit.Insert(longPaste);
  measured = 0;
  edit.KeepCaretVisible(kBox, measure);
  ExpectCaretInside(edit, kBox);
  const int endOffset = ScrollOffset(edit);

  edit.Home(kMove);
  edit.KeepCaretVisible(kBox, measure);
  EXPECT_EQ(ScrollOffset(edit), 0);
  edit.End(kMove);
  edit.KeepCaretVisible(kBox, measure);
  EXPECT_EQ(ScrollOffset(edit), endOffset);
  EXPECT_LE(measured, 3 * kMostBytesInView) << "scrolling measured beyond the view";

  for (int i = 0; i < 5; ++i) {
    edit.Left(kMove);
  }
  edit.KeepCaretVisible(kBox, measure);
  EXPECT_EQ(ScrollOffset(edit), endOffset);
  edit.End(kShift);
  edit.Delete();
  edit.KeepCaretVisible(kBox, measure);
  EXPECT_EQ(ScrollOffset(edit), endOffset - 50);
  ExpectCaretInside(edit, kBox);

  edit.SetText("short");
  edit.KeepCaretVisible(kBox, measure);
  EXPECT_EQ(ScrollOffset(edit), 0);
}

struct ClickCase {
  int x;
  std::size_t caret;
};

TEST(LineEditTest, ClickPutsTheCaretOnTheNearestBoundary) {
  // Boundaries of "ab中c" sit at bytes 0, 1, 2, 5, 6 and pixels 0, 10, 20, 40, 50.
  const ClickCase cases[] = {
      {-5, 0}, {0, 0},  {4, 0},  {5, 1},  {14, 1},  {29, 2},
      {30, 5}, {31, 5}, {44, 5}, {46, 6}, {500, 6},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.x);
    LineEdit edit;
    edit.SetText("ab中c");
    edit.PlaceCaretAt(c.x, kMove, FixedWidth);
    EXPECT_EQ(edit.Caret(), c.caret);
    EXPECT_FALSE(edit.HasSelection());
  }
}

TEST(LineEditTest, DragSelectsAndClicksCountTheScrolledOutPart) {
  LineEdit edit;
  edit.SetText("ab中c");
  edit.PlaceCaretAt(12, kMove, FixedWidth);
  edit.PlaceCaretAt(38, kShift, FixedWidth);
  EXPECT_EQ(edit.SelectedText(), "b中");

  edit.SetText(std::string(30, 'x'));
  edit.KeepCaretVisible(100, FixedWidth);
  ASSERT_EQ(ScrollOffset(edit), 201);
  edit.PlaceCaretAt(0, kMove, FixedWidth);
  EXPECT_EQ(edit.Caret(), 20u);
  edit.PlaceCaretAt(99, kShift, FixedWidth);
  EXPECT_EQ(edit.Caret(), 30u);
  EXPECT_EQ(edit.SelectionStart(), 20u);
}

// A box holding megabytes costs what its view costs: a click, the text to draw and the caret's
// place measure a few kilobytes at most, at the start of the text as at its end.
TEST(LineEditTest, AHugeTextIsMeasuredOnlyAroundTheView) {
  constexpr int kBox = 100;
  std::size_t measured = 0;
  const MeasureText measure = [&measured](std::string_view text) {
    measured += text.size();
    return FixedWidth(text);
  };
  LineEdit edit;
  edit.SetText(std::string(16 * 1024 * 1024, 'a') + "中中中" + std::string(40, 'b'));
  const std::size_t chinese = 16u * 1024 * 1024;
  for (const bool atEnd : {false, true}) {
    SCOPED_TRACE(atEnd ? "at the end" : "at the start");
    atEnd ? edit.End(kMove) : edit.Home(kMove);
    measured = 0;
    edit.KeepCaretVisible(kBox, measure);
    EXPECT_LE(edit.VisibleText(kBox, measure).size(), 12u);
    EXPECT_EQ(edit.ViewX(edit.Caret(), kBox, measure), atEnd ? kBox - 1 : 0);
    EXPECT_EQ(edit.ViewX(edit.Caret() == 0 ? chinese : 0, kBox, measure), atEnd ? -1 : kBox);
    EXPECT_LE(measured, 3 * kMostBytesInView);
  }
  for (int i = 0; i < 40; ++i) {
    edit.Left(kMove);
    edit.KeepCaretVisible(kBox, measure);
  }
  ASSERT_EQ(edit.Caret(), chinese + 9);
  measured = 0;
  edit.PlaceCaretAt(0, kMove, measure);
  EXPECT_EQ(edit.Caret(), chinese + 9);
  edit.PlaceCaretAt(-45, kMove, measure);
  EXPECT_EQ(edit.Caret(), chinese + 3);
  EXPECT_LE(measured, 3 * kMostBytesInView);
}

// Return, Escape and the other control characters type nothing: a selected text stays selected
// and whole, where an empty line used to replace it. What is left of a text once it is made one
// line still replaces the selection.
TEST(LineEditTest, OnlyTextThatSurvivesAsOneLineReplacesTheSelection) {
  struct InsertCase {
    std::string_view typed;
    std::string_view text;
  };
  const InsertCase cases[] = {
      {"\r", "2600"},       {"\n", "2600"}, {"\x1b", "2600"}, {"\x7f", "2600"},
      {"\r\n\r\n", "2600"}, {"\t", " "},    {"\t\r\n", " "},  {"\r\n5\r\n", "5"},
  };
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.typed)));
    LineEdit edit;
    edit.SetText("2600");
    edit.SelectAll();
    EXPECT_EQ(edit.Insert(c.typed), c.text != "2600");
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(edit.HasSelection(), c.text == "2600");
  }
}

}  // namespace
}  // namespace pindrel
