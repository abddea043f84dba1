#include "app/program.h"

#include <array>
#include <cfenv>
#include <charconv>
#include <string_view>

#include "clicker/click_start.h"
#include "clicker/click_tick.h"
#include "clicker/corner_capture.h"
#include "status/status_tick.h"
#include "values/text.h"

namespace pindrel {

namespace {

constexpr std::string_view kCannotCreateWindow = "无法创建主窗口，Pindrel 无法启动。";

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

}  // namespace

Program::Program(PlatformOps& platform) : platform_(platform), registry_(platform) {}

int Program::Run() {
  // Rounding to nearest with every floating-point exception masked, whatever the process got.
  std::fesetenv(FE_DFL_ENV);

  if (!platform_.CreateMainWindow(*this)) {
    platform_.EndWithFatalError(kCannotCreateWindow);
  }
  clickTimer_.StartOnCreation(platform_);
  statusTimer_.StartOnCreation(platform_);
  OnEvent(Control::MainWindow, ControlEvent::Created, 0, 0);
  if (!platform_.IsMainWindowAlive()) {
    return 0;
  }
  platform_.ShowMainWindow(ShowCommandFor(window_.DisplayState()));
  window_.firstShowPending = true;

  loopRunning_ = true;
  return platform_.RunMessageLoop();
}

void Program::OnEvent(Control control, ControlEvent event, std::int32_t first,
                      std::int32_t /*second*/) {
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
    default:
      if (const std::optional<Handler> handler = BoundHandler(control, event)) {
        RunHandler(*handler, first);
      }
  }
}

void Program::RunHandler(Handler handler, std::int32_t first) {
  try {
    switch (handler) {
      case Handler::RegisterHotkeys:
        return RegisterHotkeys(platform_, registry_, hotkeys_);
      case Handler::DispatchHotkey:
        return DispatchHotkey(hotkeys_, first, *this);
      case Handler::ClickTick:
        return ClickTick(platform_, random_);
      case Handler::StatusTick:
        return StatusTick(platform_);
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

void Program::DestroyWindowAndQuit() {
  platform_.DestroyMainWindow();
  if (!platform_.IsMainWindowAlive() && loopRunning_) {
    platform_.PostQuit(0);
  }
}

void Program::ToggleVisibility() {
  pindrel::ToggleVisibility(platform_, window_, hideCounter_);
}

void Program::CaptureTopLeft() {
  pindrel::CaptureTopLeft(platform_);
}

void Program::CaptureBottomRight() {
  pindrel::CaptureBottomRight(platform_);
}

void Program::StartClicking() {
  pindrel::StartClicking(platform_, random_, clickTimer_);
}

void Program::CloseMainWindow() {
  pindrel::CloseMainWindow(platform_, window_);
}

}  // namespace pindrel
