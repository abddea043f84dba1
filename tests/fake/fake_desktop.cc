#include "fake/fake_desktop.h"

#include <algorithm>

#include "app/program.h"
#include "ui/control_table.h"
#include "values/date_time.h"
#include "values/text.h"

namespace pindrel {

namespace {

// Messages the simulated desktop sends to its own windows.
constexpr std::uint32_t kCloseMessage = 0x0010;
constexpr std::uint32_t kTimerMessage = 0x0113;     // first: the timer control
constexpr std::uint32_t kMouseMove = 0x0200;        // first: inside the button, second: left held
constexpr std::uint32_t kLeftDown = 0x0201;         // first: inside the button
constexpr std::uint32_t kLeftUp = 0x0202;           // first: inside the button
constexpr std::uint32_t kLeftDoubleClick = 0x0203;  // the second press of a double click

constexpr std::array<Control, 3> kPictureButtons = {Control::最小化, Control::关闭,
                                                    Control::开始模拟};

// The process has ended: thrown out of the program's code, caught where the test's action began.
struct ProcessEnded {};

std::size_t IndexOf(Control control) {
  return static_cast<std::size_t>(control);
}

Control ControlOf(WindowHandle window) {
  return static_cast<Control>(window.value - 1);
}

bool IsValidHandle(WindowHandle window) {
  return window.value >= 1 && window.value <= static_cast<std::uintptr_t>(kControlCount) + 1;
}

}  // namespace

FakeDesktop::FakeDesktop() {
  SetLocalTime({.year = 2024, .month = 6, .day = 5, .hour = 9, .minute = 41, .second = 7});
}

template <typename Action>
void FakeDesktop::AsProcess(Action action) {
  if (exitCode_) {
    return;
  }
  try {
    action();
  } catch (const ProcessEnded&) {
  }
}

void FakeDesktop::Launch(Program& program) {
  AsProcess([&] { program.Run(); });
}

void FakeDesktop::SetScreenSize(std::int32_t width, std::int32_t height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

void FakeDesktop::MoveCursorTo(Point at) {
  cursor_ = at;
}

bool FakeDesktop::HoldsKey(std::uint32_t key) const {
  return std::any_of(hotkeys_.begin(), hotkeys_.end(),
                     [key](const Hotkey& hotkey) { return hotkey.key == key; });
}

void FakeDesktop::PressKey(std::uint32_t key) {
  PressKeyWith(0, key);
}

void FakeDesktop::RequestMenu(Point at) {
  AsProcess([&] { events_->OnEvent(Control::MainWindow, ControlEvent::MenuRequest, at.x, at.y); });
  Pump();
}

void FakeDesktop::OpenMenu(const Menu& menu, Point at) {
  openMenu_ = menu;
  menuPlace_ = at;
}

void FakeDesktop::ChooseMenuItem(std::initializer_list<std::string_view> path) {
  if (!openMenu_) {
    return;
  }
  const std::vector<MenuItem>* items = &openMenu_->items;
  std::int32_t command = 0;
  for (const std::string_view text : path) {
    const auto item = std::find_if(items->begin(), items->end(),
                                   [&](const MenuItem& each) { return each.text == text; });
    if (item == items->end()) {
      return;
    }
    command = item->command;
    items = &item->submenu;
  }
  openMenu_.reset();
  AsProcess([&] { events_->OnEvent(Control::MainWindow, ControlEvent::MenuClosed, command, 0); });
  Pump();
}

void FakeDesktop::DismissMenu() {
  openMenu_.reset();
  AsProcess([&] { events_->OnEvent(Control::MainWindow, ControlEvent::MenuClosed, 0, 0); });
  Pump();
}

bool FakeDesktop::OpenInEditor(std::string_view path) {
  if (editorFails_) {
    return false;
  }
  filesInEditor_.emplace_back(path);
  return true;
}

// An open menu reads Esc itself; while keys are being taken, a key pressed on the active window
// goes to the program as it is.
void FakeDesktop::PressKeyWith(std::uint32_t modifiers, std::uint32_t key) {
  const bool windowActive = WindowVisible() && placement_ != Placement::Minimised;
  if (openMenu_ && modifiers == 0 && key == vk::kEscape) {
    return DismissMenu();
  }
  if (takingKeys_ && windowActive) {
    AsProcess([&] {
      events_->OnEvent(Control::MainWindow, ControlEvent::KeyCaptured,
                       static_cast<std::int32_t>(modifiers), static_cast<std::int32_t>(key));
    });
    return Pump();
  }
  if (keysHeldElsewhere_.contains(key)) {
    return;
  }
  for (const Hotkey& hotkey : hotkeys_) {
    if (hotkey.key == key && hotkey.modifiers == modifiers) {
      PostToWindow(hotkey.window, {kHotkeyMessage, static_cast<std::uintptr_t>(hotkey.identifier)});
      return Pump();
    }
  }
  // A key nobody holds reaches the active window: a key of the window's own there, else Esc asks
  // the window to close.
  const bool active = WindowVisible() && placement_ != Placement::Minimised;
  for (const Hotkey& windowKey : windowKeys_) {
    if (active && windowKey.key == key && windowKey.modifiers == modifiers) {
      PostToWindow(windowKey.window,
                   {kHotkeyMessage, static_cast<std::uintptr_t>(windowKey.identifier)});
      return Pump();
    }
  }
  if (key == vk::kEscape && modifiers == 0 && active) {
    PostToWindow(HandleOf(Control::MainWindow), {kCloseMessage});
    Pump();
  }
}

void FakeDesktop::AdvanceClock(std::int64_t ms) {
  const std::int64_t until = nowMs_ + ms;
  while (!exitCode_) {
    std::optional<std::size_t> next;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
      if (timers_[i] && timers_[i]->dueMs <= until &&
          (!next || timers_[i]->dueMs < timers_[*next]->dueMs)) {
        next = i;
      }
    }
    if (!next) {
      break;
    }
    RunningTimer& timer = *timers_[*next];
    nowMs_ = timer.dueMs;
    timer.dueMs += timer.periodMs;
    if (!timer.messageWaiting) {
      timer.messageWaiting = true;
      PostToWindow(HandleOf(Control::MainWindow), {kTimerMessage, *next});
    }
    Pump();
  }
  nowMs_ = until;
}

void FakeDesktop::SetLocalTime(const LocalTime& time) {
  clockBase_ = time;
  clockBaseAtMs_ = nowMs_;
}

void FakeDesktop::TypeInto(Control box, std::string_view text) {
  texts_[IndexOf(box)] = text;
}

PictureButton& FakeDesktop::ButtonOf(Control button) {
  const auto found = std::find(kPictureButtons.begin(), kPictureButtons.end(), button);
  return buttons_[static_cast<std::size_t>(found - kPictureButtons.begin())];
}

void FakeDesktop::ClickOn(Control button) {
  MoveMouseTo(button);
  PressMouseOn(button);
  ReleaseMouseOn(button);
}

void FakeDesktop::DoubleClickOn(Control button) {
  ClickOn(button);
  PostToWindow(HandleOf(button), {kLeftDoubleClick, 1});
  Pump();
  ReleaseMouseOn(button);
}

void FakeDesktop::PressMouseOn(Control button) {
  leftButtonHeld_ = true;
  PostToWindow(HandleOf(button), {kLeftDown, 1});
  Pump();
}

void FakeDesktop::MoveMouseTo(Control button) {
  PostToWindow(HandleOf(button), {kMouseMove, 1, leftButtonHeld_ ? 1 : 0});
  Pump();
}

void FakeDesktop::MoveMouseOff(Control button) {
  PostToWindow(HandleOf(button), {kMouseMove, 0, leftButtonHeld_ ? 1 : 0});
  Pump();
}

void FakeDesktop::ReleaseMouseOn(Control button) {
  leftButtonHeld_ = false;
  PostToWindow(HandleOf(button), {kLeftUp, 1});
  Pump();
}

void FakeDesktop::ReleaseMouseOff(Control button) {
  leftButtonHeld_ = false;
  PostToWindow(HandleOf(button), {kLeftUp, 0});
  Pump();
}

void FakeDesktop::RestoreFromTaskbar() {
  placement_ = Placement::Normal;
}

void FakeDesktop::Pump() {
  if (!loopEntered_) {
    return;
  }
  AsProcess([&] {
    while (!exitCode_) {
      if (queue_.empty()) {
        if (quitRequest_) {
          exitCode_ = quitRequest_;
        }
        return;
      }
      const Posted posted = queue_.front();
      queue_.pop_front();
      if (windowAlive_) {
        Dispatch(posted.window, posted.message);
      }
    }
  });
}

std::string FakeDesktop::Text(Control control) const {
  return texts_[IndexOf(control)];
}

int FakeDesktop::WriteCount(Control control) const {
  return writeCounts_[IndexOf(control)];
}

std::vector<Point> FakeDesktop::ClickPoints() const {
  std::vector<Point> points;
  for (const ButtonEvent& event : buttonEvents_) {
    if (event.press) {
      points.push_back(event.at);
    }
  }
  return points;
}

std::vector<std::int64_t> FakeDesktop::ClickTimes() const {
  std::vector<std::int64_t> times;
  for (const ButtonEvent& event : buttonEvents_) {
    if (event.press) {
      times.push_back(event.timeMs);
    }
  }
  return times;
}

ButtonLook FakeDesktop::LookOf(Control button) const {
  return const_cast<FakeDesktop*>(this)->ButtonOf(button).Look();
}

bool FakeDesktop::ButtonHasCapture(Control button) const {
  return const_cast<FakeDesktop*>(this)->ButtonOf(button).WantsCapture();
}

std::optional<std::int32_t> FakeDesktop::TimerPeriod(Control timer) const {
  const std::optional<RunningTimer>& running = timers_[IndexOf(timer)];
  return running ? std::optional(running->periodMs) : std::nullopt;
}

std::optional<std::uint32_t> FakeDesktop::HotkeyModifiers(std::int32_t identifier) const {
  for (const Hotkey& hotkey : hotkeys_) {
    if (hotkey.identifier == identifier) {
      return hotkey.modifiers;
    }
  }
  return std::nullopt;
}

const std::vector<Message>& FakeDesktop::MessagesAtBaseProcedure(Control control) const {
  return baseMessages_[IndexOf(control)];
}

std::optional<Point> FakeDesktop::CursorPosition() {
  return cursorUnreadable_ ? std::nullopt : std::optional(cursor_);
}

void FakeDesktop::LeftClickAt(Point at) {
  cursor_ = at;
  buttonEvents_.push_back({.press = true, .at = at, .timeMs = nowMs_});
  buttonEvents_.push_back({.press = false, .at = at, .timeMs = nowMs_});
  LandClickOnOwnWindow(at);
}

// Each press is released `holdMs` later on the desktop's clock; the test reads both from the
// recorded events.
void FakeDesktop::ClickAt(Point at, const ClickStyle& style) {
  if (style == ClickStyle{}) {
    return LeftClickAt(at);
  }
  cursor_ = at;
  for (int click = 0; click < (style.doubleClick ? 2 : 1); ++click) {
    buttonEvents_.push_back({true, at, nowMs_, style.button});
    buttonEvents_.push_back({false, at, nowMs_ + style.holdMs, style.button});
  }
}

std::optional<Rect> FakeDesktop::MonitorAt(Point at) {
  for (const Rect& monitor : monitors_) {
    if (monitor.Contains(at)) {
      return monitor;
    }
  }
  if (!monitors_.empty()) {
    return monitors_.front();
  }
  return Rect{0, 0, screenWidth_, screenHeight_};
}

bool FakeDesktop::RegisterWindowKey(WindowHandle window, std::int32_t identifier,
                                    std::uint32_t modifiers, std::uint32_t key) {
  windowKeys_.push_back({window, identifier, modifiers, key});
  return true;
}

std::optional<std::string> FakeDesktop::ReadFileContent(std::string_view path, bool& missing) {
  if (unreadable.contains(path)) {
    missing = false;
    return std::nullopt;
  }
  const auto found = files.find(path);
  missing = found == files.end();
  if (missing) {
    return std::nullopt;
  }
  return found->second;
}

bool FakeDesktop::ReplaceFileContent(std::string_view path, std::string_view bytes) {
  if (unwritable.contains(path)) {
    return false;
  }
  files.insert_or_assign(std::string(path), std::string(bytes));
  return true;
}

// An injected click over one of the window's picture buttons reaches it through the queue, after
// the handler that clicked has returned, like a click of the user's.
void FakeDesktop::LandClickOnOwnWindow(Point at) {
  if (!WindowVisible() || placement_ == Placement::Minimised) {
    return;
  }
  const Point inWindow = {at.x - windowOrigin_.x, at.y - windowOrigin_.y};
  for (Control button : kPictureButtons) {
    if (RowOf(button).place.Contains(inWindow)) {
      PostToWindow(HandleOf(button), {kMouseMove, 1});
      PostToWindow(HandleOf(button), {kLeftDown, 1});
      PostToWindow(HandleOf(button), {kLeftUp, 1});
      return;
    }
  }
}

bool FakeDesktop::RegisterGlobalHotkey(WindowHandle window, std::int32_t identifier,
                                       std::uint32_t modifiers, std::uint32_t key) {
  if (keysHeldElsewhere_.contains(key) || HoldsKey(key)) {
    return false;
  }
  hotkeys_.push_back({window, identifier, modifiers, key});
  return true;
}

bool FakeDesktop::UnregisterGlobalHotkey(WindowHandle window, std::int32_t identifier) {
  const auto removed = std::erase_if(hotkeys_, [&](const Hotkey& hotkey) {
    return hotkey.window == window && hotkey.identifier == identifier;
  });
  return removed > 0;
}

void FakeDesktop::PostToWindow(WindowHandle window, const Message& message) {
  if (IsValidHandle(window) && windowAlive_) {
    queue_.push_back({window, message});
  }
}

MessageResult FakeDesktop::SendToWindow(WindowHandle window, const Message& message) {
  return IsValidHandle(window) && windowAlive_ ? Dispatch(window, message) : 0;
}

ProcedureRef FakeDesktop::InstallWindowProcedure(WindowHandle window, WindowProcedure& procedure) {
  ProcedureRef& current = procedures_[IndexOf(ControlOf(window))];
  const ProcedureRef previous = current;
  current = {reinterpret_cast<std::uintptr_t>(&procedure)};
  return previous;
}

void FakeDesktop::RestoreWindowProcedure(WindowHandle window, ProcedureRef previous) {
  procedures_[IndexOf(ControlOf(window))] = previous;
}

MessageResult FakeDesktop::CallPreviousProcedure(ProcedureRef previous, WindowHandle window,
                                                 const Message& message) {
  if (previous == ProcedureRef{}) {
    return BaseProcedure(window, message);
  }
  return reinterpret_cast<WindowProcedure*>(previous.value)->OnMessage(window, message);
}

MessageResult FakeDesktop::Dispatch(WindowHandle window, const Message& message) {
  return CallPreviousProcedure(procedures_[IndexOf(ControlOf(window))], window, message);
}

// Each window's own procedure: what the desktop's controls do with the messages they get.
MessageResult FakeDesktop::BaseProcedure(WindowHandle window, const Message& message) {
  const Control control = ControlOf(window);
  if (message.id != kTimerMessage) {
    baseMessages_[IndexOf(control)].push_back(message);
  }
  const ControlKind kind =
      control == Control::MainWindow ? ControlKind::Window : RowOf(control).kind;
  if (kind == ControlKind::Label && message.id == kFeedbackMessage) {
    events_->OnEvent(control, ControlEvent::Feedback, static_cast<std::int32_t>(message.first),
                     static_cast<std::int32_t>(message.second));
  } else if (kind == ControlKind::PicBtn) {
    OnButtonMessage(control, message);
  } else if (kind == ControlKind::Window) {
    switch (message.id) {
      case kTimerMessage:
        if (std::optional<RunningTimer>& timer = timers_[message.first]) {
          timer->messageWaiting = false;
          events_->OnEvent(static_cast<Control>(message.first), ControlEvent::Periodic, 0, 0);
        }
        break;
      case kDestroyRequest:
        events_->OnEvent(control, ControlEvent::DestroyMessage, 0, 0);
        break;
      case kCloseMessage:
        events_->OnEvent(control, ControlEvent::CloseRequest, 0, 0);
        break;
      default:
        break;
    }
  }
  return 0;
}

void FakeDesktop::OnButtonMessage(Control button, const Message& message) {
  PictureButton& state = ButtonOf(button);
  const bool inside = message.first != 0;
  ButtonReaction reaction;
  switch (message.id) {
    case kMouseMove:
      reaction = state.OnMouseMove(inside, message.second != 0);
      break;
    case kLeftDown:
      reaction = state.OnLeftDown(inside);
      break;
    case kLeftDoubleClick:
      reaction = state.OnLeftDoubleClick();
      break;
    case kLeftUp:
      reaction = state.OnLeftUp(inside);
      break;
    default:
      break;
  }
  if (reaction.clicked) {
    events_->OnEvent(button, ControlEvent::Click, 0, 0);
  }
}

int FakeDesktop::RunMessageLoop() {
  loopEntered_ = true;
  Pump();
  return exitCode_.value_or(kLoopWaiting);
}

void FakeDesktop::PostQuit(int exitCode) {
  quitRequest_ = exitCode;
}

bool FakeDesktop::CreateMainWindow(ControlEvents& events) {
  if (windowCreationFails_) {
    return false;
  }
  events_ = &events;
  windowAlive_ = true;
  visible_ = false;
  windowOrigin_ = CentredWindowOrigin(screenWidth_, screenHeight_);
  for (const ControlRow& row : kControlTable) {
    texts_[IndexOf(row.name)] = row.initialText;
  }
  texts_[IndexOf(Control::MainWindow)] = kMainWindow.title;
  return true;
}

void FakeDesktop::DestroyMainWindow() {
  windowAlive_ = false;
  visible_ = false;
  timers_ = {};
  std::erase_if(hotkeys_, [](const Hotkey& hotkey) {
    return ControlOf(hotkey.window) == Control::MainWindow;
  });
}

WindowHandle FakeDesktop::HandleOf(Control control) {
  return {static_cast<std::uintptr_t>(control) + 1};
}

void FakeDesktop::ShowMainWindow(ShowCommand command) {
  showCommands_.push_back(command);
  switch (command) {
    case ShowCommand::Hide:
      visible_ = false;
      break;
    case ShowCommand::Show:
      visible_ = true;
      break;
    case ShowCommand::ShowMinimised:
    case ShowCommand::Minimise:
      visible_ = true;
      placement_ = Placement::Minimised;
      break;
    case ShowCommand::Maximise:
      visible_ = true;
      placement_ = Placement::Maximised;
      break;
  }
}

std::string FakeDesktop::ReadControlText(Control control) {
  const std::string& stored = texts_[IndexOf(control)];
  std::string text = ReserveText(stored.size());
  text.assign(stored);
  return text;
}

void FakeDesktop::WriteControlText(Control control, std::string_view text) {
  texts_[IndexOf(control)].assign(text);
  ++writeCounts_[IndexOf(control)];
}

void FakeDesktop::StartTimer(Control timer, std::int32_t periodMs) {
  timers_[IndexOf(timer)] = RunningTimer{.periodMs = periodMs, .dueMs = nowMs_ + periodMs};
}

void FakeDesktop::StopTimer(Control timer) {
  timers_[IndexOf(timer)].reset();
}

LocalTime FakeDesktop::ReadLocalTime() {
  const std::int64_t elapsedMs = nowMs_ - clockBaseAtMs_ + clockBase_.millisecond;
  const DateTime base = DateTimeFromLocalTime(clockBase_);
  LocalTime now = BreakDateTime({base.days + static_cast<double>(elapsedMs / 1000) / 86400.0});
  now.millisecond = static_cast<int>(elapsedMs % 1000);
  return now;
}

void FakeDesktop::EndWithFatalError(std::string_view message) {
  fatalMessage_ = std::string(message);
  exitCode_ = -1;
  throw ProcessEnded{};
}

}  // namespace pindrel
