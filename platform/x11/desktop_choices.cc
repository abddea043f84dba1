// The X11 desktop's side of the user's choices: other buttons, double clicks and held presses,
// the monitor under a point, keys that act only in the window, a window kept on top, the start
// button's key caption, the settings file, the clock and the system's randomness.
#include <X11/Xlib.h>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include "platform/x11/session/settings_place.h"
#include "platform/x11/x11_desktop.h"

namespace pindrel::x11 {

void X11Desktop::ClickAt(Point at, const ClickStyle& style) {
  if (style == ClickStyle{}) {
    return LeftClickAt(at);
  }
  pointerReading_.reset();
  LetClickPassMenu();
  clicks_.Click(ClickPointOnRoot(at, screenLayout_), style);
}

std::optional<Rect> X11Desktop::MonitorAt(Point at) {
  return MonitorPlaceAt(at, screenLayout_);
}

bool X11Desktop::RegisterWindowKey(WindowHandle window, std::int32_t identifier,
                                   std::uint32_t modifiers, std::uint32_t key) {
  const std::optional<unsigned long> keysym = KeysymOfVirtualKey(key);
  return window_ && keysym &&
         windowKeys_.Add({window, identifier, *keysym, modifiers}, KeyboardNow());
}

KeyboardLayout X11Desktop::KeyboardNow() const {
  return {[display = display_](unsigned long keysym) {
            return static_cast<std::uint8_t>(XKeysymToKeycode(display, keysym));
          },
          hotkeys_.Masks().super, hotkeys_.Masks().numLock};
}

void X11Desktop::SetTopmost(bool topmost) {
  if (window_) {
    window_->SetTopmost(topmost);
  }
}

// The window's scale never changes, so the three pictures are redrawn once, at it; the skin's own
// start key gives the button its own pictures back.
void X11Desktop::SetStartKeyCaption(std::string_view keyName) {
  if (!painter_) {
    return;
  }
  for (const Picture picture : {Picture::StartNormal, Picture::StartHover, Picture::StartPressed}) {
    const std::optional<DecodedPicture> named = StartPictureNaming(picture, scale_, keyName);
    if (named) {
      painter_->ReplacePicture(picture, *named);
    }
  }
  Repaint(Control::开始模拟);
}

std::int64_t X11Desktop::MonotonicMs() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

std::string X11Desktop::DefaultSettingsPath() {
  return x11::DefaultSettingsPath();
}

std::optional<std::string> X11Desktop::ReadFileContent(std::string_view path, bool& missing) {
  return ReadWholeFile(path, missing);
}

bool X11Desktop::ReplaceFileContent(std::string_view path, std::string_view bytes) {
  return ReplaceWholeFile(path, bytes);
}

// The kernel's random source; should it fail, the moment and the process still differ from one
// start to the next.
std::uint32_t X11Desktop::SystemRandomNumber() {
  std::uint32_t number = 0;
  if (getrandom(&number, sizeof number, 0) != static_cast<ssize_t>(sizeof number)) {
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    number = static_cast<std::uint32_t>(now.tv_nsec) ^ static_cast<std::uint32_t>(getpid());
  }
  return number;
}

}  // namespace pindrel::x11
