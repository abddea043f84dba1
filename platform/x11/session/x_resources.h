// Owners of X server resources: each frees its resource when it goes, so no path leaks one.
#pragma once

#include <X11/Xlib.h>

#include <utility>

#include "platform/x11/session/xft_library.h"

namespace pindrel::x11 {

template <typename Handle, typename Free>
class XOwned {
 public:
  XOwned() = default;
  XOwned(Display* display, Handle handle) : display_(display), handle_(handle) {}
  XOwned(XOwned&& other) noexcept
      : display_(other.display_), handle_(std::exchange(other.handle_, Handle{})) {}
  XOwned& operator=(XOwned&& other) noexcept {
    if (this != &other) {
      Reset();
      display_ = other.display_;
      handle_ = std::exchange(other.handle_, Handle{});
    }
    return *this;
  }
  XOwned(const XOwned&) = delete;
  XOwned& operator=(const XOwned&) = delete;
  ~XOwned() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }

  // Forgets a resource the server or Xlib has freed already.
  void Release() { handle_ = Handle{}; }

  void Reset() {
    if (handle_ != Handle{}) {
      Free{}(display_, handle_);
      handle_ = Handle{};
    }
  }

 private:
  Display* display_ = nullptr;
  Handle handle_{};
};

struct FreeWindow {
  void operator()(Display* d, Window w) const { XDestroyWindow(d, w); }
};
struct FreePixmap {
  void operator()(Display* d, Pixmap p) const { XFreePixmap(d, p); }
};
struct FreeGc {
  void operator()(Display* d, GC gc) const { XFreeGC(d, gc); }
};
struct FreeCursor {
  void operator()(Display* d, Cursor c) const { XFreeCursor(d, c); }
};
// An Xft font or drawable exists only once Xft has been opened, so its library is there to free it.
struct FreeXftFont {
  void operator()(Display* d, XftFont* f) const { DesktopFontLibrary()->fontClose(d, f); }
};
struct FreeXftDraw {
  void operator()(Display*, XftDraw* draw) const { DesktopFontLibrary()->drawDestroy(draw); }
};
struct FreeGlyphSet {
  void operator()(Display* d, GlyphSet glyphs) const { XRenderFreeGlyphSet(d, glyphs); }
};
struct FreeRenderPicture {
  void operator()(Display* d, ::Picture picture) const { XRenderFreePicture(d, picture); }
};
struct FreeInputMethod {
  void operator()(Display*, XIM im) const { XCloseIM(im); }
};
struct FreeInputContext {
  void operator()(Display*, XIC ic) const { XDestroyIC(ic); }
};

using OwnedWindow = XOwned<Window, FreeWindow>;
using OwnedPixmap = XOwned<Pixmap, FreePixmap>;
using OwnedGc = XOwned<GC, FreeGc>;
using OwnedCursor = XOwned<Cursor, FreeCursor>;
using OwnedFont = XOwned<XftFont*, FreeXftFont>;
using OwnedXftDraw = XOwned<XftDraw*, FreeXftDraw>;
using OwnedGlyphSet = XOwned<GlyphSet, FreeGlyphSet>;
using OwnedRenderPicture = XOwned<::Picture, FreeRenderPicture>;
using OwnedInputMethod = XOwned<XIM, FreeInputMethod>;
using OwnedInputContext = XOwned<XIC, FreeInputContext>;

}  // namespace pindrel::x11
