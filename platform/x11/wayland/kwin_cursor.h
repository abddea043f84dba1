// The cursor position on a Plasma Wayland desktop, from a KWin script (kwin_script.h) that
// reports it to an object this program exports. Start writes the script into $XDG_RUNTIME_DIR
// (readable by the user alone), has KWin load it under a fixed plugin name (unloading a script
// left under that name by an earlier run) and run it, then removes the file: KWin has read it by
// the time run answers. The script is unloaded when the cursor object goes. Reports are taken
// only from the KWin that loaded the script.
#pragma once

#include <optional>
#include <string>

#include "platform/x11/wayland/service_state.h"
#include "platform/x11/wayland/session_bus.h"
#include "ui/geometry.h"

namespace pindrel::x11 {

class KWinCursor {
 public:
  // `bus` must outlive the cursor.
  explicit KWinCursor(SessionBus& bus) : bus_(bus) {}
  KWinCursor(const KWinCursor&) = delete;
  KWinCursor& operator=(const KWinCursor&) = delete;
  ~KWinCursor();

  void Start();
  // Starting until the first report; Unavailable without KWin's scripting or a place for the
  // script.
  ServiceState State() const { return state_; }
  // The last position reported; none before the first report.
  std::optional<Point> Position() const { return position_; }

 private:
  bool WriteScript();
  void LoadScript();
  void RunScript(sd_bus_message* reply);
  void CallRun(const std::string& object, const std::string& otherObject);
  void RemoveScriptFile();
  void OnReport(sd_bus_message* call);

  SessionBus& bus_;
  ServiceState state_ = ServiceState::Unavailable;
  std::optional<Point> position_;
  std::string scriptPath_;
  std::string kwinName_;  // KWin's unique name, the only sender whose reports count
  bool loaded_ = false;
  BusSlot reports_;
  BusSlot pending_;
};

}  // namespace pindrel::x11
