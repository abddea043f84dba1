#include "values/full_width.h"

namespace pindrel {

namespace {
constexpr char32_t kIdeographicSpace = 0x3000;
constexpr char32_t kWhiteStar = 0x2606;
constexpr char32_t kBlackStar = 0x2605;
constexpr char32_t kFullWidthFirst = 0xFF01;   // ！
constexpr char32_t kFullWidthDollar = 0xFF04;  // ＄ is not a folded form
constexpr char32_t kFullWidthLast = 0xFF5D;    // ｝
constexpr char32_t kFullWidthTilde = 0xFF5E;   // ～
constexpr char32_t kFullWidthMacron = 0xFFE3;  // ￣ sits where ~ would be
constexpr char32_t kFullWidthYen = 0xFFE5;     // ￥ sits where $ would be
constexpr char32_t kFullWidthOffset = 0xFEE0;
}  // namespace

char32_t FoldFullWidth(char32_t codePoint) {
  if (codePoint >= kFullWidthFirst && codePoint <= kFullWidthLast &&
      codePoint != kFullWidthDollar) {
    return codePoint - kFullWidthOffset;
  }
  switch (codePoint) {
    case kIdeographicSpace:
      return U' ';
    case kFullWidthTilde:
    case kFullWidthMacron:
      return U'~';
    case kWhiteStar:
    case kBlackStar:
      return U'*';
    case kFullWidthYen:
      return U'$';
    default:
      return codePoint;
  }
}

}  // namespace pindrel
