// The start-up work that needs no X server, begun on threads of its own as the program starts, so
// that it runs while the program connects to the server and sets up its desktop: loading
// fontconfig's configuration (parsing its files is the largest single cost of start-up) and
// decoding the skin's pictures.
#pragma once

#include <future>
#include <optional>

#include "platform/x11/skin_pictures.h"

namespace pindrel::x11 {

class StartupLoads {
 public:
  StartupLoads();
  StartupLoads(const StartupLoads&) = delete;
  StartupLoads& operator=(const StartupLoads&) = delete;
  // Waits for whatever is still running.
  ~StartupLoads() = default;

  // Returns once fontconfig's configuration is loaded; the fonts can be opened then.
  void WaitForFontconfig();
  // The decoded pictures, once they are; none when one cannot be decoded, or when taken before.
  std::optional<DecodedSkin> TakePictures();

 private:
  std::future<void> fontconfig_;
  std::future<std::optional<DecodedSkin>> pictures_;
};

}  // namespace pindrel::x11
