// Xft, and fontconfig through it, opened at run time. The window draws its own texts from the
// glyphs the program carries, so most runs never need the desktop's fonts: only a character
// outside them (typed or pasted into a box) or the Wayland notice does. Loading the libraries at
// start would cost every start the mapping of Xft, fontconfig, FreeType and theirs. The headers
// are used for their types alone; every function is taken from the library by name.
#pragma once

#include <X11/Xft/Xft.h>

#include <memory>

#include "platform/x11/session/run_time_library.h"

namespace pindrel::x11 {

struct XftLibrary {
  decltype(&XftFontMatch) fontMatch;
  decltype(&XftFontOpenPattern) fontOpenPattern;
  decltype(&XftFontClose) fontClose;
  decltype(&XftTextExtentsUtf8) textExtentsUtf8;
  decltype(&XftDrawCreate) drawCreate;
  decltype(&XftDrawDestroy) drawDestroy;
  decltype(&XftDrawSetClipRectangles) drawSetClipRectangles;
  decltype(&XftDrawStringUtf8) drawStringUtf8;
  decltype(&XftDrawRect) drawRect;
  decltype(&XftColorAllocValue) colorAllocValue;
  decltype(&XftColorFree) colorFree;
  decltype(&FcNameParse) nameParse;
  decltype(&FcPatternAddDouble) patternAddDouble;
  decltype(&FcPatternDel) patternDel;
  decltype(&FcPatternDuplicate) patternDuplicate;
  decltype(&FcPatternDestroy) patternDestroy;
};

class XftLoaded final : public RunTimeLibrary<XftLibrary> {
 public:
  // None when libXft.so.2 is missing or lacks one of the functions.
  static std::unique_ptr<XftLoaded> Load();

 private:
  friend class RunTimeLibrary<XftLibrary>;
  using RunTimeLibrary::RunTimeLibrary;
};

// Xft's functions, the library opened by the first call and kept open from then on, as a library
// the program linked would be (fonts and drawables made from it may live until the program
// ends); none when it cannot be opened, and then the desktop's fonts are simply absent.
const XftLibrary* DesktopFontLibrary();

}  // namespace pindrel::x11
