// Folding of the full-width and other wide forms that the number reader treats like their narrow
// counterparts: the full-width ASCII forms, the ideographic space, the wave dash, the two stars,
// the full-width yen sign and the full-width macron.
#pragma once

namespace pindrel {

// The narrow character that stands for `codePoint`, or `codePoint` itself when it has none.
char32_t FoldFullWidth(char32_t codePoint);

}  // namespace pindrel
