#include "app/program.h"

#include <array>
#include <cfenv>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "app/key_texts.h"
#include "clicker/click_start.h"
#include "clicker/click_tick.h"
#include "clicker/corner_capture.h"
#include "status/status_tick.h"
#include "values/text.h"

namespace pindrel {

namespace {

constexpr std::string_view kCannotCreateWindow = "无法创建主窗口，Pindrel 无法启动。";
constexpr std::string_view kStoppedByUser = "已停止点击";
constexpr std::string_view kCannotSave = "无法保存设置文件";

// The fatal message names the bytes that could not be had. It is built without the heap, which has
// just failed.
class OutOfMemoryMessage {
 public:
  explicit OutOfMemoryMessage(std::size_t bytes) {
    Append("内存不足，无法分配 ");
    const auto result =
        std::to_chars(buffer_.data() + used_, buffer_.data() + buffer_.size(), bytes);
    used_ = static_cast<std::size_t>(result.ptr - buffer_.data());
    Append(" 字节，Pindrel 将退出。");
  }

  std::string_view Text() const { return {buffer_.data(), used_}; }

 private:
  void Append(std::string_view piece) {
    piece.copy(buffer_.data() + used_, piece.size());
    used_ += piece.size();
  }

  std::array<char, 96> buffer_{};
  std::size_t used_ = 0;
};

// The generator's seed: the one chosen, or a new one from the system's random source.
std::uint32_t SeedFor(const SeedChoice& seed, PlatformOps& platform) {
  return seed.fromSystem ? platform.SystemRandomNumber() : seed.value;
}

// One short line for the status line: the first problem, and how many more there are.
std::string ProblemMessage(const std::vector<KeyProblem>& problems, const Options& options) {
  const KeyProblem& first = problems.front();
  std::string message = KeyChordName(options.KeyOf(first.action));
  message += first.trouble == KeyTrouble::Shared ? "已被其他动作使用" : "被其他程序占用";
  message += "，";
  message += KeyActionName(first.action);
  message += "无热键";
  if (problems.size() > 1) {
    message += "（另有" + std::to_string(problems.size() - 1) + "个）";
  }
  return message;
}

}  // namespace

Program::Program(PlatformOps& platform) : Program(platform, StartSettings{}) {}

Program::Program(PlatformOps& platform, StartSettings settings)
    : platform_(platform),
      settings_(std::move(settings)),
      registry_(platform),
      random_(SeedFor(settings_.options.seed, platform)),
      rules_(settings_.options, SeedFor(settings_.options.seed, platform)),
      topLeftKeyName_(ShownKeyName(settings_.options, KeyAction::TopLeft)),
      bottomRightKeyName_(ShownKeyName(settings_.options, KeyAction::BottomRight)),
      captureKeys_{topLeftKeyName_, bottomRightKeyName_} {}

int Program::Run() {
  // Rounding to nearest with every floating-point exception masked, whatever the process got.
  std::fesetenv(FE_DFL_ENV);

  if (!platform_.CreateMainWindow(*this)) {
    platform_.EndWithFatalError(kCannotCreateWindow);
  }
  clickTimer_.StartOnCreation(platform_);
  statusTimer_.StartOnCreation(platform_);
  if (settings_.options.topmost) {
    platform_.SetTopmost(true);
  }
  OnEvent(Control::MainWindow, ControlEvent::Created, 0, 0);
  if (!platform_.IsMainWindowAlive()) {
    return 0;
  }
  NameChosenKeys(platform_, settings_.options);
  if (settings_.remembered) {
    settings_.remembered->Restore(platform_);
  }
  if (!settings_.startMessage.empty()) {
    platform_.WriteControlText(Control::提示标签3, settings_.startMessage);
  }
  platform_.ShowMainWindow(ShowCommandFor(window_.DisplayState()));
  window_.firstShowPending = true;

  loopRunning_ = true;
  return platform_.RunMessageLoop();
}

[[gnu::hot]] void Program::OnEvent(Control control, ControlEvent event, std::int32_t first,
                                   std::int32_t second) {
  switch (event) {
    case ControlEvent::DestroyMessage:
      if (window_.destroyMark) {
        window_.destroyMark = false;
        DestroyWindowAndQuit();
      }
      return;
    case ControlEvent::CloseRequest:
      DestroyWindowAndQuit();
      return;
    case ControlEvent::MenuRequest:
      return OpenSettingsMenu({first, second});
    case ControlEvent::MenuClosed:
      return OnMenuClosed(first);
    case ControlEvent::KeyCaptured:
      return OnKeyCaptured(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second));
    default:
      if (const std::optional<Handler> handler = BoundHandler(control, event)) {
        RunHandler(*handler, first);
      }
  }
}

[[gnu::hot]] void Program::RunHandler(Handler handler, std::int32_t first) {
  try {
    switch (handler) {
      case Handler::RegisterHotkeys:
        return RegisterKeys();
      case Handler::DispatchHotkey:
        return DispatchHotkey(hotkeys_, first, *this);
      case Handler::ClickTick:
        return Tick();
      case Handler::StatusTick:
        StatusTick(platform_);
        SaveRemembered(false);
        if (Clicking() && rules_.WatchesBetweenClicks()) {
          StopWhenDone();
        }
        return;
      case Handler::MinimiseMainWindow:
        return MinimiseMainWindow(platform_, window_);
      case Handler::CloseMainWindow:
        return CloseMainWindow();
      case Handler::StartClicking:
        return StartClicking();
    }
  } catch (const TextMemoryExhausted& failure) {
    platform_.EndWithFatalError(OutOfMemoryMessage(failure.Bytes()).Text());
  }
}

// The desktop's refusals are named only when the user chose something, keys above all; with
// nothing chosen a refused key is left unsaid, as it always was.
void Program::RegisterKeys() {
  const std::vector<KeyProblem> problems =
      RegisterHotkeys(platform_, registry_, hotkeys_, settings_.options);
  if (settings_.chosen && !problems.empty()) {
    settings_.startMessage = ProblemMessage(problems, settings_.options);
  }
}

// After the program's own start, a refused key is said at once.
void Program::ReportKeyProblems(const std::vector<KeyProblem>& problems) {
  if (!problems.empty()) {
    platform_.WriteControlText(Control::提示标签3, ProblemMessage(problems, settings_.options));
  }
}

void Program::RegisterKeysAgain() {
  UnregisterHotkeys(platform_, registry_, hotkeys_);
  ReportKeyProblems(RegisterHotkeys(platform_, registry_, hotkeys_, settings_.options));
}

// The capture messages name the capture keys as they are now.
void Program::NameCaptureKeys() {
  topLeftKeyName_ = ShownKeyName(settings_.options, KeyAction::TopLeft);
  bottomRightKeyName_ = ShownKeyName(settings_.options, KeyAction::BottomRight);
  captureKeys_ = {topLeftKeyName_, bottomRightKeyName_};
}

// A tick that comes after the time is up, or with the pointer already in a corner, clicks no more:
// the status tick that would have noticed may come just after it.
void Program::Tick() {
  if (StopWhenDone()) {
    return;
  }
  if (const std::optional<Point> at = ClickTick(platform_, random_, rules_.NextStyle())) {
    rules_.OnClick(*at);
  }
  StopWhenDone();
}

bool Program::StopWhenDone() {
  const std::optional<std::string_view> reason =
      rules_.StopReason(platform_, platform_.MonotonicMs());
  if (reason) {
    clickTimer_.WritePeriod(platform_, 0);
    platform_.WriteControlText(Control::提示标签3, *reason);
  }
  return reason.has_value();
}

// Says so once when the texts cannot be saved, and again only after a save has worked.
[[gnu::hot]] void Program::SaveRemembered(bool now) {
  if (!settings_.remembered || !platform_.IsMainWindowAlive()) {
    return;
  }
  const bool saved =
      now ? settings_.remembered->SaveNow(platform_)
          : settings_.remembered->SaveWhenChanged(platform_, platform_.MonotonicMs());
  if (!saved && !savingFailed_) {
    platform_.WriteControlText(Control::提示标签3, kCannotSave);
  }
  savingFailed_ = !saved;
}

void Program::DestroyWindowAndQuit() {
  SaveRemembered(true);
  platform_.DestroyMainWindow();
  if (!platform_.IsMainWindowAlive() && loopRunning_) {
    platform_.PostQuit(0);
  }
}

void Program::ToggleVisibility() {
  pindrel::ToggleVisibility(platform_, window_, hideCounter_);
}

void Program::CaptureTopLeft() {
  pindrel::CaptureTopLeft(platform_, captureKeys_);
}

void Program::CaptureBottomRight() {
  pindrel::CaptureBottomRight(platform_, captureKeys_);
}

// With the start key set to toggle, a start while clicking stops instead.
void Program::StartClicking() {
  if (settings_.options.startKeyAction == StartKeyAction::Toggle && Clicking()) {
    clickTimer_.WritePeriod(platform_, 0);
    platform_.WriteControlText(Control::提示标签3, kStoppedByUser);
    return;
  }
  pindrel::StartClicking(platform_, random_, clickTimer_);
  rules_.OnStart(platform_.MonotonicMs());
}

void Program::CloseMainWindow() {
  pindrel::CloseMainWindow(platform_, window_);
}

}  // namespace pindrel
