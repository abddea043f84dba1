// The start-up work that needs no X server, begun on a thread of its own as the program starts, so
// that it runs while the program connects to the server and sets up its desktop: decoding the
// skin's pictures. At a scale other than 1 the pictures are drawn for it instead, on a thread of
// their own from the moment the scale is known.
#pragma once

#include <future>
#include <optional>

#include "platform/x11/window/skin_pictures.h"

namespace pindrel::x11 {

class StartupLoads {
 public:
  StartupLoads();
  StartupLoads(const StartupLoads&) = delete;
  StartupLoads& operator=(const StartupLoads&) = delete;
  // Waits for whatever is still running.
  ~StartupLoads() = default;

  // The window is drawn at `scale`: other than 1, its pictures are drawn for it from now on, and
  // the pictures decoded at 1 are not used.
  void UseScale(Scale scale);
  // The pictures for the scale, once they are ready; none when one cannot be decoded, or when
  // taken before.
  std::optional<DecodedSkin> TakePictures();

 private:
  std::future<std::optional<DecodedSkin>> decoded_;
  std::future<DecodedSkin> drawn_;
};

}  // namespace pindrel::x11
