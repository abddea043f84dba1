// The fonts of the skin: the desktop's default GUI font and "微软雅黑" at 12 and 14 pixels.
#pragma once

#include <windows.h>

#include "platform/win32/unique_handles.h"
#include "ui/skin.h"

namespace pindrel {

class SkinFonts {
 public:
  SkinFonts();
  HFONT Get(Font font) const;

 private:
  UniqueFont yaHei12_;
  UniqueFont yaHei14_;
};

}  // namespace pindrel
