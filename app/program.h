// Pindrel's whole life: start-up, the message loop, the handlers bound to the window's events,
// and the shutdown. Start reading at Program::Run().
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings_menu.h"
#include "app/start_settings.h"
#include "app/window_actions.h"
#include "clicker/click_rules.h"
#include "clicker/corner_capture.h"
#include "clicker/timer_control.h"
#include "hotkeys/hotkey_dispatch.h"
#include "hotkeys/hotkey_registry.h"
#include "options/options.h"
#include "platform/platform_ops.h"
#include "ui/control_table.h"
#include "values/random_source.h"

namespace pindrel {

class Program final : public ControlEvents, private HotkeyActions {
 public:
  explicit Program(PlatformOps& platform);
  Program(PlatformOps& platform, StartSettings settings);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Builds the window, registers the hotkeys, shows the window and runs the message loop until
  // the window has been destroyed. Returns the process exit code.
  int Run();

  void OnEvent(Control control, ControlEvent event, std::int32_t first,
               std::int32_t second) override;

 private:
  void RunHandler(Handler handler, std::int32_t first);
  void DestroyWindowAndQuit();
  void RegisterKeys();
  void Tick();
  bool StopWhenDone();
  void SaveRemembered(bool now);
  bool Clicking() const { return clickTimer_.Period() > 0; }
  void ReportKeyProblems(const std::vector<KeyProblem>& problems);
  void RegisterKeysAgain();
  void NameCaptureKeys();

  // The settings menu (program_menu.cc).
  void OpenSettingsMenu(Point at);
  void OnMenuClosed(std::int32_t command);
  void ChangeOption(std::string_view name, std::string_view value);
  void ChangeOptions(const Options& next, std::span<const std::string_view> names);
  void FollowRemembering(bool remember);
  void SaveChangedOptions(std::span<const std::string_view> names);
  void BeginTakingKey(KeyAction action);
  void OnKeyCaptured(std::uint32_t modifiers, std::uint32_t key);
  void EndTakingKey(std::string_view message);
  void OpenSettingsFile();

  void ToggleVisibility() override;
  void CaptureTopLeft() override;
  void CaptureBottomRight() override;
  void StartClicking() override;
  void CloseMainWindow() override;

  PlatformOps& platform_;
  StartSettings settings_;
  HotkeyRegistry registry_;
  HotkeyIdentifiers hotkeys_;
  std::int32_t hideCounter_ = 0;
  RandomSource random_;
  ClickRules rules_;
  std::string topLeftKeyName_;
  std::string bottomRightKeyName_;
  CaptureKeyNames captureKeys_;
  MainWindowState window_;
  TimerControl clickTimer_{Control::时钟_模拟点击};
  TimerControl statusTimer_{Control::时钟_提示};
  bool loopRunning_ = false;
  bool savingFailed_ = false;
  SettingsMenu menu_;
  bool menuOpen_ = false;
  bool keysLeftToMenu_ = false;  // the keys the menu reads are unregistered while it is open
  std::optional<KeyAction> takingKey_;
};

}  // namespace pindrel
