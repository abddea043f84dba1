// Conversions between integers and their decimal texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pindrel {

// The decimal form of `value`: a "-" for negatives, no plus sign, no blanks, no leading zeros.
std::string IntToText(std::int32_t value);

// Reads a decimal integer from the start of `text` after folding full-width forms: leading blanks,
// one optional sign, then digits up to the first other character. Accumulates in unsigned 32-bit
// arithmetic, wrapping silently; a text without digits gives 0. Never fails.
std::int32_t TextToInt(std::string_view text);

}  // namespace pindrel
