// Where the word before the caret of an edit box begins, for Ctrl+Backspace: the blanks just
// before the caret go with the word before them; a word is a run of letters, digits and
// underscores (every character beyond ASCII counts as a letter), or else a run of other marks.
// Free of desktop calls.
#pragma once

#include <cstddef>
#include <string_view>

namespace pindrel {

// The index in `text` where the word before `caret` begins, the blanks after it included; a
// caret past the end counts as at the end.
std::size_t WordStartBefore(std::wstring_view text, std::size_t caret);

}  // namespace pindrel
