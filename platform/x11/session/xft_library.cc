#include "platform/x11/session/xft_library.h"

namespace pindrel::x11 {

namespace {

// fontconfig's functions come through Xft's handle: the library brings it as its own dependency.
bool ResolveAll(void* handle, XftLibrary& f) {
  return Resolve(handle, "XftFontMatch", f.fontMatch) &&
         Resolve(handle, "XftFontOpenPattern", f.fontOpenPattern) &&
         Resolve(handle, "XftFontClose", f.fontClose) &&
         Resolve(handle, "XftTextExtentsUtf8", f.textExtentsUtf8) &&
         Resolve(handle, "XftDrawCreate", f.drawCreate) &&
         Resolve(handle, "XftDrawDestroy", f.drawDestroy) &&
         Resolve(handle, "XftDrawSetClipRectangles", f.drawSetClipRectangles) &&
         Resolve(handle, "XftDrawStringUtf8", f.drawStringUtf8) &&
         Resolve(handle, "XftDrawRect", f.drawRect) &&
         Resolve(handle, "XftColorAllocValue", f.colorAllocValue) &&
         Resolve(handle, "XftColorFree", f.colorFree) &&
         Resolve(handle, "FcNameParse", f.nameParse) &&
         Resolve(handle, "FcPatternAddDouble", f.patternAddDouble) &&
         Resolve(handle, "FcPatternDel", f.patternDel) &&
         Resolve(handle, "FcPatternDuplicate", f.patternDuplicate) &&
         Resolve(handle, "FcPatternDestroy", f.patternDestroy);
}

}  // namespace

std::unique_ptr<XftLoaded> XftLoaded::Load() {
  return Open<XftLoaded>("libXft.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE, ResolveAll);
}

const XftLibrary* DesktopFontLibrary() {
  static const XftLoaded* const loaded = XftLoaded::Load().release();
  return loaded != nullptr ? &loaded->Functions() : nullptr;
}

}  // namespace pindrel::x11
