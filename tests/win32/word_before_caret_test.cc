// Where Ctrl+Backspace starts deleting: the text with the caret marked "|", and the text left.
#include "platform/win32/edit/word_before_caret.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pindrel {
namespace {

struct Case {
  std::wstring before;  // "|" marks the caret
  std::wstring after;
};

std::wstring DeleteWordBefore(const std::wstring& marked) {
  const std::size_t caret = marked.find(L'|');
  std::wstring text = marked;
  text.erase(caret, 1);
  const std::size_t start = WordStartBefore(text, caret);
  return text.erase(start, caret - start);
}

TEST(WordBeforeCaretTest, DeletesTheWordBeforeTheCaretWithTheBlanksAfterIt) {
  const std::vector<Case> cases = {
      {L"2600|", L""},
      {L"|2600", L"2600"},
      {L"26|00", L"00"},
      {L"|", L""},
      {L"12 34|", L"12 "},
      {L"12 34   |", L"12 "},
      {L"12 34   |56", L"12 56"},
      {L"   |", L""},
      {L"-250|", L"-"},
      {L"abc-|", L"abc"},
      {L"a.b.c|", L"a.b."},
      {L"foo_bar9|", L""},
      {L"x := |", L"x "},
      {L"值 按F7获取|", L"值 "},
      {L"毫秒\u3000|", L""},
      {L"ab \t|", L""},
      {L"😀😀|", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.before));
    EXPECT_EQ(DeleteWordBefore(c.before), c.after);
  }
}

TEST(WordBeforeCaretTest, ACaretPastTheEndCountsAsAtTheEnd) {
  EXPECT_EQ(WordStartBefore(L"12 34", 99), 3U);
  EXPECT_EQ(WordStartBefore(L"", 5), 0U);
}

}  // namespace
}  // namespace pindrel
