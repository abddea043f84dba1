// Loads fontconfig's configuration on a thread of its own while the program connects to the X
// server, sets up its desktop and decodes its pictures: parsing the configuration files is the
// largest single cost of start-up, and it needs nothing from the server.
#pragma once

#include <thread>

namespace pindrel::x11 {

class FontconfigPreload {
 public:
  FontconfigPreload();
  FontconfigPreload(const FontconfigPreload&) = delete;
  FontconfigPreload& operator=(const FontconfigPreload&) = delete;
  ~FontconfigPreload() { Wait(); }

  // Returns once the configuration is loaded; the fonts can be opened then.
  void Wait();

 private:
  std::thread loader_;
};

}  // namespace pindrel::x11
