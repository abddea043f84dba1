#include "platform/win32/win32_desktop.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/win32/input/primary_button.h"
#include "platform/win32/system/text_conversion.h"
#include "platform/win32/window/window_procedure_hook.h"
#include "ui/control_table.h"

namespace pindrel {

namespace {

HWND HwndOf(WindowHandle window) {
  return reinterpret_cast<HWND>(window.value);
}

int ShowFlagOf(ShowCommand command) {
  switch (command) {
    case ShowCommand::Hide:
      return SW_HIDE;
    case ShowCommand::Show:
      return SW_SHOW;
    case ShowCommand::ShowMinimised:
      return SW_SHOWMINIMIZED;
    case ShowCommand::Minimise:
      return SW_MINIMIZE;
    case ShowCommand::Maximise:
      return SW_MAXIMIZE;
  }
  return SW_SHOW;
}

// Windows leaves out the repeats of a hotkey held down when asked with this flag. Not named by
// every SDK the program is built with.
constexpr UINT kNoRepeat = 0x4000;  // MOD_NOREPEAT

}  // namespace

std::optional<Point> Win32Desktop::CursorPosition() {
  POINT cursor;
  if (!cursor_.Read(cursor)) {
    return std::nullopt;
  }
  return Point{cursor.x, cursor.y};
}

Win32Desktop::~Win32Desktop() {
  ReleaseHeldPress();
}

// The user's left click: the primary button, whichever physical button that is. A press of an
// earlier click still held is released first.
void Win32Desktop::LeftClickAt(Point at) {
  MakeInput([this, at] {
    ReleaseHeldPress();
    ClickPrimaryButtonAt(cursor_, {at.x, at.y});
  });
}

void Win32Desktop::MakeInput(std::function<void()> input) {
  if (mainWindow_ && mainWindow_->MenuOpen()) {
    mainWindow_->RunAfterMenu(std::move(input));
    return;
  }
  input();
}

bool Win32Desktop::RegisterGlobalHotkey(WindowHandle window, std::int32_t identifier,
                                        std::uint32_t modifiers, std::uint32_t key) {
  return RegisterHotKey(HwndOf(window), identifier, modifiers | kNoRepeat, key) != 0;
}

// The identifier may be a key of the window's scope.
bool Win32Desktop::UnregisterGlobalHotkey(WindowHandle window, std::int32_t identifier) {
  const bool windowKey = mainWindow_ && mainWindow_->RemoveWindowKey(HwndOf(window), identifier);
  return windowKey || UnregisterHotKey(HwndOf(window), identifier) != 0;
}

void Win32Desktop::PostToWindow(WindowHandle window, const Message& message) {
  PostMessageW(HwndOf(window), message.id, message.first, message.second);
}

MessageResult Win32Desktop::SendToWindow(WindowHandle window, const Message& message) {
  return SendMessageW(HwndOf(window), message.id, message.first, message.second);
}

ProcedureRef Win32Desktop::InstallWindowProcedure(WindowHandle window, WindowProcedure& procedure) {
  return InstallProgramProcedure(HwndOf(window), procedure);
}

void Win32Desktop::RestoreWindowProcedure(WindowHandle window, ProcedureRef previous) {
  RestorePreviousProcedure(HwndOf(window), previous);
}

MessageResult Win32Desktop::CallPreviousProcedure(ProcedureRef previous, WindowHandle window,
                                                  const Message& message) {
  return CallProcedure(previous, HwndOf(window), message);
}

int Win32Desktop::RunMessageLoop() {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      return static_cast<int>(message.wParam);
    }
    if (got == -1) {
      return -1;
    }
    DispatchFromLoop(message);
  }
}

void Win32Desktop::DispatchFromLoop(const MSG& message) {
  if (mainWindow_ && mainWindow_->TakeFromLoop(message)) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Win32Desktop::PostQuit(int exitCode) {
  PostQuitMessage(exitCode);
}

bool Win32Desktop::CreateMainWindow(ControlEvents& events) {
  mainWindow_ = MainWindow::Create(instance_, events);
  return mainWindow_ != nullptr;
}

void Win32Desktop::DestroyMainWindow() {
  MakeInput([this] { ReleaseHeldPress(); });
  if (mainWindow_) {
    mainWindow_->Destroy();
  }
}

bool Win32Desktop::IsMainWindowAlive() {
  return mainWindow_ && mainWindow_->Alive();
}

HWND Win32Desktop::WindowOf(Control control) const {
  return mainWindow_ ? mainWindow_->HandleOf(control) : nullptr;
}

WindowHandle Win32Desktop::HandleOf(Control control) {
  return {reinterpret_cast<std::uintptr_t>(WindowOf(control))};
}

void Win32Desktop::ShowMainWindow(ShowCommand command) {
  if (const HWND window = WindowOf(Control::MainWindow)) {
    ShowWindow(window, ShowFlagOf(command));
  }
}

bool Win32Desktop::IsMainWindowVisible() {
  const HWND window = WindowOf(Control::MainWindow);
  return window != nullptr && IsWindowVisible(window);
}

std::string Win32Desktop::ReadControlText(Control control) {
  const HWND window = WindowOf(control);
  return window != nullptr ? WindowTextOf(window) : std::string();
}

// A transparent label given the text it already shows would be repainted with the same pixels,
// so that write is left out. The status tick writes two labels ten times a second, and with the
// mouse still almost none of those writes change anything; the label's text is compared without
// a message to it, so such a tick costs little more than its readings. Every other control takes
// every write: an edit box, for one, moves its caret back to the start on each.
void Win32Desktop::WriteControlText(Control control, std::string_view text) {
  const HWND window = WindowOf(control);
  if (window == nullptr) {
    return;
  }
  if (RowOf(control).kind == ControlKind::TransLabel) {
    WriteLabelText(window, text);
    return;
  }
  SetWindowTextW(window, WideFromUtf8(text).c_str());
}

void Win32Desktop::StartTimer(Control timer, std::int32_t periodMs) {
  if (mainWindow_) {
    mainWindow_->StartTimer(timer, periodMs);
  }
}

void Win32Desktop::StopTimer(Control timer) {
  if (mainWindow_) {
    mainWindow_->StopTimer(timer);
  }
}

LocalTime Win32Desktop::ReadLocalTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

// The message may be about memory having run out, so it is converted in a fixed buffer. UTF-8
// never takes fewer bytes than UTF-16 takes units, so the bytes that fit make units that fit.
void Win32Desktop::EndWithFatalError(std::string_view message) {
  std::array<wchar_t, 256> text{};
  const int length = static_cast<int>(std::min(message.size(), text.size() - 1));
  MultiByteToWideChar(CP_UTF8, 0, message.data(), length, text.data(),
                      static_cast<int>(text.size()) - 1);
  MessageBoxW(nullptr, text.data(), L"Pindrel", MB_OK | MB_ICONERROR);
  ExitProcess(static_cast<UINT>(-1));
}

}  // namespace pindrel
