#include "platform/x11/wayland/kwin_cursor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/x11/wayland/kwin_script.h"
#include "platform/x11/wayland/message_reader.h"

namespace pindrel::x11 {

namespace {

constexpr const char* kKWin = "org.kde.KWin";
constexpr const char* kScripting = "org.kde.kwin.Scripting";
constexpr const char* kPluginName = "pindrel-cursor";
constexpr const char* kReportPath = "/org/pindrel/Cursor";
constexpr const char* kReportInterface = "org.pindrel.Cursor";
constexpr const char* kReportMethod = "Moved";

// Writes `text` whole into a new file at `path` that only the user may read.
bool WritePrivateFile(const std::string& path, const std::string& text) {
  unlink(path.c_str());
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    return false;
  }
  std::string_view rest = text;
  while (!rest.empty()) {
    const ssize_t written = write(fd, rest.data(), rest.size());
    if (written <= 0) {
      close(fd);
      unlink(path.c_str());
      return false;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return close(fd) == 0;
}

}  // namespace

KWinCursor::~KWinCursor() {
  RemoveScriptFile();
  if (loaded_) {
    MessagePtr unload = bus_.NewCall(kKWin, "/Scripting", kScripting, "unloadScript");
    if (unload && bus_.Library().append(unload.get(), "s", kPluginName) >= 0) {
      bus_.Send(std::move(unload));
    }
  }
}

void KWinCursor::Start() {
  state_ = ServiceState::Starting;
  reports_ = bus_.ExportObject(kReportPath, [this](sd_bus_message* call) { OnReport(call); });
  if (!reports_.Holds() || !WriteScript()) {
    state_ = ServiceState::Unavailable;
    return;
  }
  // A script an earlier run left loaded would keep the plugin name taken.
  MessagePtr unload = bus_.NewCall(kKWin, "/Scripting", kScripting, "unloadScript");
  if (unload && bus_.Library().append(unload.get(), "s", kPluginName) < 0) {
    unload.reset();
  }
  pending_ = bus_.Call(std::move(unload), [this](sd_bus_message* reply) {
    if (MessageReader(bus_.Library(), reply).ErrorName()) {
      state_ = ServiceState::Unavailable;
      RemoveScriptFile();
      return;
    }
    LoadScript();
  });
  if (!pending_.Holds()) {
    state_ = ServiceState::Unavailable;
    RemoveScriptFile();
  }
}

bool KWinCursor::WriteScript() {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (runtimeDir == nullptr || runtimeDir[0] != '/') {
    return false;
  }
  scriptPath_ = std::string(runtimeDir) + "/pindrel-cursor-" + std::to_string(getpid()) + ".js";
  const std::string text =
      CursorScriptText({bus_.UniqueName(), kReportPath, kReportInterface, kReportMethod});
  if (!WritePrivateFile(scriptPath_, text)) {
    scriptPath_.clear();
    return false;
  }
  return true;
}

void KWinCursor::LoadScript() {
  MessagePtr load = bus_.NewCall(kKWin, "/Scripting", kScripting, "loadScript");
  if (load && bus_.Library().append(load.get(), "ss", scriptPath_.c_str(), kPluginName) < 0) {
    load.reset();
  }
  pending_ = bus_.Call(std::move(load), [this](sd_bus_message* reply) { RunScript(reply); });
  if (!pending_.Holds()) {
    state_ = ServiceState::Unavailable;
    RemoveScriptFile();
  }
}

// loadScript answers the script's number, or -1 when the plugin name is taken.
void KWinCursor::RunScript(sd_bus_message* reply) {
  MessageReader reader(bus_.Library(), reply);
  const std::optional<std::int32_t> id = reader.ErrorName() ? std::nullopt : reader.Int32();
  if (!id || *id < 0) {
    state_ = ServiceState::Unavailable;
    RemoveScriptFile();
    return;
  }
  loaded_ = true;
  kwinName_ = reader.Sender();
  const std::string number = std::to_string(*id);
  CallRun(std::string("/").append(number), std::string("/Scripting/Script").append(number));
}

// KWin 5.27 puts a loaded script at "/ID"; later versions at "/Scripting/ScriptID", which is
// tried when the first has no such object.
void KWinCursor::CallRun(const std::string& object, const std::string& otherObject) {
  MessagePtr run = bus_.NewCall(kKWin, object.c_str(), "org.kde.kwin.Script", "run");
  pending_ = bus_.Call(std::move(run), [this, otherObject](sd_bus_message* runReply) {
    if (MessageReader(bus_.Library(), runReply).ErrorName()) {
      if (!otherObject.empty()) {
        CallRun(otherObject, "");
        return;
      }
      state_ = ServiceState::Unavailable;
    }
    RemoveScriptFile();
  });
  if (!pending_.Holds()) {
    state_ = ServiceState::Unavailable;
    RemoveScriptFile();
  }
}

void KWinCursor::RemoveScriptFile() {
  if (!scriptPath_.empty()) {
    unlink(scriptPath_.c_str());
    scriptPath_.clear();
  }
}

void KWinCursor::OnReport(sd_bus_message* call) {
  const SdBusLibrary& f = bus_.Library();
  MessageReader reader(f, call);
  if (f.isMethodCall(call, kReportInterface, kReportMethod) > 0 && !kwinName_.empty() &&
      reader.Sender() == kwinName_ && state_ != ServiceState::Unavailable) {
    if (const std::optional<Point> at = ParseCursorReport(reader.Text().value_or(""))) {
      position_ = at;
      state_ = ServiceState::Ready;
    }
  }
  f.replyMethodReturn(call, "");
}

}  // namespace pindrel::x11
