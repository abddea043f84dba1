// The click range: F7 and F8 store the cursor position as the texts of the range fields, report
// the corner, and once both corners are known check the range, swapping a reversed one.
#pragma once

#include <string_view>

#include "platform/platform_ops.h"

namespace pindrel {

// The names the status texts give the two capture keys.
struct CaptureKeyNames {
  std::string_view topLeft = "F7";
  std::string_view bottomRight = "F8";
};

// F7: the cursor becomes the top-left corner (编辑框1, 编辑框2), reported in 提示标签7.
void CaptureTopLeft(PlatformOps& platform, const CaptureKeyNames& keys = {});

// F8: the cursor becomes the bottom-right corner (编辑框3, 编辑框4), reported in 提示标签8.
void CaptureBottomRight(PlatformOps& platform, const CaptureKeyNames& keys = {});

// Writes the range status to 提示标签3. A range whose first corner is at or beyond the second on
// both axes has its corners swapped, and `swapMessage` says so.
void CheckRange(PlatformOps& platform, std::string_view swapMessage,
                const CaptureKeyNames& keys = {});

}  // namespace pindrel
