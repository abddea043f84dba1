// A simulated desktop for running the whole program in tests: a cursor, a message queue with
// window procedures, global hotkeys (some of which other programs may hold), timers on a virtual
// clock, the window's show state, control texts, picture buttons under a simulated mouse, every
// injected click, a settable local clock and the end of the process.
//
// Everything happens on the virtual clock: AdvanceClock() fires the timers due in that span in
// order, and the message loop runs after every action of the test, as a real loop would once
// the desktop hands it a message.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform_ops.h"
#include "ui/picture_button.h"

namespace pindrel {

class Program;

struct ButtonEvent {
  bool press = false;  // else a release
  Point at;
  std::int64_t timeMs = 0;
  MouseButton button = MouseButton::Primary;
};

enum class Placement : std::uint8_t { Normal, Minimised, Maximised };

class FakeDesktop final : public PlatformOps {
 public:
  // What RunMessageLoop() returns when the queue ran dry before a quit request: the loop would
  // now wait for the test's next action.
  static constexpr int kLoopWaiting = -12345;
  static constexpr std::string_view kSettingsPath = "/home/user/.config/pindrel/pindrel.conf";

  FakeDesktop();
  FakeDesktop(const FakeDesktop&) = delete;
  FakeDesktop& operator=(const FakeDesktop&) = delete;

  // The test's hands on the desktop.
  void Launch(Program& program);
  void SetScreenSize(std::int32_t width, std::int32_t height);
  void MoveCursorTo(Point at);
  void MakeCursorUnreadable(bool unreadable = true) { cursorUnreadable_ = unreadable; }
  void HoldKeyElsewhere(std::uint32_t key) { keysHeldElsewhere_.insert(key); }
  void ReleaseKeyElsewhere(std::uint32_t key) { keysHeldElsewhere_.erase(key); }
  void FailWindowCreation() { windowCreationFails_ = true; }
  void PressKey(std::uint32_t key);
  void PressKeyWith(std::uint32_t modifiers, std::uint32_t key);
  // The desktop's monitors, in place of the one screen.
  void SetMonitors(std::vector<Rect> monitors) { monitors_ = std::move(monitors); }
  // Files the program may read and write, by path; a path in `unreadable` refuses every read,
  // one in `unwritable` every write.
  std::map<std::string, std::string, std::less<>> files;
  std::set<std::string, std::less<>> unreadable;
  std::set<std::string, std::less<>> unwritable;
  void AdvanceClock(std::int64_t ms);
  void SetLocalTime(const LocalTime& time);
  void TypeInto(Control box, std::string_view text);
  void ClickOn(Control button);
  void DoubleClickOn(Control button);
  void PressMouseOn(Control button);
  void MoveMouseTo(Control button);  // with the left button as it is
  void MoveMouseOff(Control button);
  void ReleaseMouseOn(Control button);
  void ReleaseMouseOff(Control button);
  void RestoreFromTaskbar();
  // Runs the queue as the message loop would, without any action of the test.
  void Pump();
  // The settings menu: asked for at `at` as a right-click or the Menu key asks; chosen by the
  // texts of an item's path ({"鼠标按键", "右键"}); closed without a choice.
  void RequestMenu(Point at);
  void ChooseMenuItem(std::initializer_list<std::string_view> path);
  void DismissMenu();
  void FailEditor() { editorFails_ = true; }

  // What the test observes.
  std::string Text(Control control) const;
  int WriteCount(Control control) const;
  const std::vector<ButtonEvent>& ButtonEvents() const { return buttonEvents_; }
  void ForgetButtonEvents() { buttonEvents_.clear(); }
  std::vector<Point> ClickPoints() const;
  std::vector<std::int64_t> ClickTimes() const;
  std::int64_t Now() const { return nowMs_; }
  bool WindowAlive() const { return windowAlive_; }
  bool WindowVisible() const { return windowAlive_ && visible_; }
  Placement WindowPlacement() const { return placement_; }
  Point WindowOrigin() const { return windowOrigin_; }
  const std::vector<ShowCommand>& ShowCommands() const { return showCommands_; }
  ButtonLook LookOf(Control button) const;
  bool ButtonHasCapture(Control button) const;
  std::optional<std::int32_t> TimerPeriod(Control timer) const;
  std::optional<std::uint32_t> HotkeyModifiers(std::int32_t identifier) const;
  // The messages that reached the control's own procedure, apart from the desktop's timer messages.
  const std::vector<Message>& MessagesAtBaseProcedure(Control control) const;
  std::optional<int> ExitCode() const { return exitCode_; }
  bool Topmost() const { return topmost_; }
  // The menu open now, where it opened, and how often one was opened.
  const std::optional<Menu>& OpenMenu() const { return openMenu_; }
  Point MenuPlace() const { return menuPlace_; }
  bool TakingKeys() const { return takingKeys_; }
  const std::vector<std::string>& FilesInEditor() const { return filesInEditor_; }
  // Every key name the program gave the start button, in order.
  const std::vector<std::string>& StartKeyCaptions() const { return startKeyCaptions_; }
  const std::optional<std::string>& FatalMessage() const { return fatalMessage_; }

  // PlatformOps.
  std::optional<Point> CursorPosition() override;
  void LeftClickAt(Point at) override;
  void ClickAt(Point at, const ClickStyle& style) override;
  std::optional<Rect> MonitorAt(Point at) override;
  bool RegisterWindowKey(WindowHandle window, std::int32_t identifier, std::uint32_t modifiers,
                         std::uint32_t key) override;
  bool RegisterGlobalHotkey(WindowHandle window, std::int32_t identifier, std::uint32_t modifiers,
                            std::uint32_t key) override;
  bool UnregisterGlobalHotkey(WindowHandle window, std::int32_t identifier) override;
  void PostToWindow(WindowHandle window, const Message& message) override;
  MessageResult SendToWindow(WindowHandle window, const Message& message) override;
  ProcedureRef InstallWindowProcedure(WindowHandle window, WindowProcedure& procedure) override;
  void RestoreWindowProcedure(WindowHandle window, ProcedureRef previous) override;
  MessageResult CallPreviousProcedure(ProcedureRef previous, WindowHandle window,
                                      const Message& message) override;
  int RunMessageLoop() override;
  void PostQuit(int exitCode) override;
  bool CreateMainWindow(ControlEvents& events) override;
  void DestroyMainWindow() override;
  bool IsMainWindowAlive() override { return windowAlive_; }
  WindowHandle HandleOf(Control control) override;
  void ShowMainWindow(ShowCommand command) override;
  bool IsMainWindowVisible() override { return WindowVisible(); }
  std::string ReadControlText(Control control) override;
  void WriteControlText(Control control, std::string_view text) override;
  void SetTopmost(bool topmost) override { topmost_ = topmost; }
  void SetStartKeyCaption(std::string_view keyName) override {
    startKeyCaptions_.emplace_back(keyName);
  }
  void OpenMenu(const Menu& menu, Point at) override;
  void BeginKeyCapture() override { takingKeys_ = true; }
  void EndKeyCapture() override { takingKeys_ = false; }
  bool OpenInEditor(std::string_view path) override;
  void StartTimer(Control timer, std::int32_t periodMs) override;
  void StopTimer(Control timer) override;
  LocalTime ReadLocalTime() override;
  std::int64_t MonotonicMs() override { return nowMs_; }
  std::string DefaultSettingsPath() override { return std::string(kSettingsPath); }
  std::optional<std::string> ReadFileContent(std::string_view path, bool& missing) override;
  bool ReplaceFileContent(std::string_view path, std::string_view bytes) override;
  std::uint32_t SystemRandomNumber() override { return ++systemRandom_; }
  [[noreturn]] void EndWithFatalError(std::string_view message) override;

 private:
  static constexpr std::size_t kWindowCount = kControlCount + 1;  // the controls and the window

  struct Posted {
    WindowHandle window;
    Message message;
  };
  struct Hotkey {
    WindowHandle window;
    std::int32_t identifier;
    std::uint32_t modifiers;
    std::uint32_t key;
  };
  struct RunningTimer {
    std::int32_t periodMs = 0;
    std::int64_t dueMs = 0;
    bool messageWaiting = false;
  };

  // Runs `action` as the process would: once the process has ended, the desktop does nothing.
  template <typename Action>
  void AsProcess(Action action);
  MessageResult Dispatch(WindowHandle window, const Message& message);
  MessageResult BaseProcedure(WindowHandle window, const Message& message);
  void PressButton(Control button);
  void OnButtonMessage(Control button, const Message& message);
  PictureButton& ButtonOf(Control button);
  void LandClickOnOwnWindow(Point at);
  bool HoldsKey(std::uint32_t key) const;

  ControlEvents* events_ = nullptr;
  bool windowCreationFails_ = false;
  bool windowAlive_ = false;
  bool visible_ = false;
  Placement placement_ = Placement::Normal;
  Point windowOrigin_;
  std::int32_t screenWidth_ = 1920;
  std::int32_t screenHeight_ = 1080;
  std::vector<ShowCommand> showCommands_;

  Point cursor_;
  bool cursorUnreadable_ = false;
  bool leftButtonHeld_ = false;
  std::vector<ButtonEvent> buttonEvents_;
  std::array<PictureButton, 3> buttons_;

  std::array<std::string, kWindowCount> texts_;
  std::array<int, kWindowCount> writeCounts_{};
  std::array<ProcedureRef, kWindowCount> procedures_{};
  std::array<std::vector<Message>, kWindowCount> baseMessages_;

  std::deque<Posted> queue_;
  bool loopEntered_ = false;
  std::optional<int> quitRequest_;
  std::optional<int> exitCode_;
  std::optional<std::string> fatalMessage_;

  std::vector<Hotkey> hotkeys_;
  std::vector<Hotkey> windowKeys_;
  std::set<std::uint32_t> keysHeldElsewhere_;
  bool topmost_ = false;
  std::vector<std::string> startKeyCaptions_;
  std::vector<Rect> monitors_;
  std::uint32_t systemRandom_ = 1000;
  std::optional<Menu> openMenu_;
  Point menuPlace_;
  bool takingKeys_ = false;
  bool editorFails_ = false;
  std::vector<std::string> filesInEditor_;

  std::int64_t nowMs_ = 0;
  std::array<std::optional<RunningTimer>, kWindowCount> timers_;
  LocalTime clockBase_;
  std::int64_t clockBaseAtMs_ = 0;
};

}  // namespace pindrel
