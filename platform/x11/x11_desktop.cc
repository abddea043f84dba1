#include "platform/x11/x11_desktop.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/x11/input/monitor_query.h"
#include "platform/x11/input/screen_coordinates.h"
#include "platform/x11/input/timer_schedule.h"
#include "platform/x11/session/text_locale.h"
#include "platform/x11/session/x_display.h"
#include "platform/x11/window/control_stacking.h"
#include "platform/x11/window/window_properties.h"
#include "ui/control_table.h"
#include "ui/scaled_window.h"
#include "ui/skin.h"
#include "values/text.h"

namespace pindrel::x11 {

namespace {

// Messages the desktop posts to its own main window.
constexpr std::uint32_t kCloseMessage = 0x0010;
constexpr std::uint32_t kTimerMessage = 0x0113;  // first: the timer control, second: its start

std::size_t IndexOf(Control control) {
  return static_cast<std::size_t>(control);
}

bool IsEditBox(Control control) {
  return control != Control::MainWindow && RowOf(control).kind == ControlKind::EditBox;
}

std::int64_t MonotonicNs() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return NanosecondsOf(now);
}

// The shorter of two poll() timeouts, where -1 waits without end.
int SoonerOf(int firstMs, int secondMs) {
  if (firstMs < 0) {
    return secondMs;
  }
  return secondMs < 0 ? firstMs : std::min(firstMs, secondMs);
}

// A press here moves the window, as one on a title bar would.
bool StartsDrag(Control control) {
  return control == Control::图片框1 || control == Control::MainWindow || control == Control::标签1;
}

}  // namespace

X11Desktop::X11Desktop(Display* display, StartupLoads& loads, Scale scale,
                       std::unique_ptr<WaylandServices> services, int noticeEnd)
    : display_(display),
      loads_(loads),
      scale_(scale),
      root_(DefaultRootWindow(display)),
      atoms_(InternAtoms(display)),
      monitorChanges_(display, root_),
      screenLayout_(QueryScreenLayout(display, root_)),
      messages_([this](WindowHandle window, const Message& message) {
        return OwnProcedure(window, message);
      }),
      timers_(Control::时钟_模拟点击),
      hotkeys_(display, root_),
      clicks_(display),
      boxes_(display, atoms_, *this),
      buttons_(scale),
      services_(std::move(services)),
      noticeEnd_(noticeEnd) {
  clicks_.UseService(*this);
  ListenForHandedKeys();
}

X11Desktop::~X11Desktop() {
  DestroyMainWindow();
}

Point X11Desktop::RootOf(Point screen) const {
  return ScreenToRoot(screen, screenLayout_.primary);
}

// The pointer is queried only when it may have moved since the last reading: after the pointer
// watch reported a motion, or, without a watch, once per message or event handled (a handler
// that asks again while it runs, as the status tick does for X and then Y, gets the same reading).
// A click of our own forgets the reading, so the next one is always a fresh query.
[[gnu::hot]] std::optional<Point> X11Desktop::CursorPosition() {
  if (const std::optional<Point> reported = ServiceCursor()) {
    return reported;
  }
  if (pointerWatch_ && pointerWatch_->TakeMotion()) {
    pointerReading_.reset();
  }
  if (!pointerReading_) {
    pointerReading_ = QueryPointer();
  }
  return *pointerReading_;
}

std::optional<Point> X11Desktop::QueryPointer() const {
  Window rootReturn = None;
  Window child = None;
  int rootX = 0;
  int rootY = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned mask = 0;
  if (!XQueryPointer(display_, root_, &rootReturn, &child, &rootX, &rootY, &windowX, &windowY,
                     &mask)) {
    return std::nullopt;
  }
  return RootToScreen({rootX, rootY}, screenLayout_.primary);
}

[[gnu::hot]] void X11Desktop::ForgetUnwatchedPointer() {
  if (!pointerWatch_) {
    pointerReading_.reset();
  }
}

void X11Desktop::LeftClickAt(Point at) {
  LetClickPassMenu();
  clicks_.ReleaseHeld();
  const Point root = ClickPointOnRoot(at, screenLayout_);
  pointerReading_.reset();
  if (CanPress()) {
    return clicks_.Click(root, ClickStyle{});
  }
  XTestFakeMotionEvent(display_, DefaultScreen(display_), root.x, root.y, CurrentTime);
  XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
  XFlush(display_);
}

bool X11Desktop::RegisterGlobalHotkey(WindowHandle window, std::int32_t identifier,
                                      std::uint32_t modifiers, std::uint32_t key) {
  if (!hotkeys_.Register(window, identifier, modifiers, key)) {
    return false;
  }
  NoteServiceKey(window, identifier, modifiers, key);
  return true;
}

bool X11Desktop::UnregisterGlobalHotkey(WindowHandle window, std::int32_t identifier) {
  ForgetServiceKey(identifier);
  return hotkeys_.Unregister(window, identifier) || windowKeys_.Remove(window, identifier);
}

[[gnu::hot]] void X11Desktop::PostToWindow(WindowHandle window, const Message& message) {
  if (window_) {
    messages_.Post(window, message);
  }
}

MessageResult X11Desktop::SendToWindow(WindowHandle window, const Message& message) {
  return window_ ? messages_.Send(window, message) : 0;
}

ProcedureRef X11Desktop::InstallWindowProcedure(WindowHandle window, WindowProcedure& procedure) {
  return messages_.Install(window, procedure);
}

void X11Desktop::RestoreWindowProcedure(WindowHandle window, ProcedureRef previous) {
  messages_.Restore(window, previous);
}

[[gnu::hot]] MessageResult X11Desktop::CallPreviousProcedure(ProcedureRef previous,
                                                             WindowHandle window,
                                                             const Message& message) {
  return messages_.CallPrevious(previous, window, message);
}

// The procedure every window starts with: the main window turns its timer, destroy and close
// messages into events, a label turns a feedback message into its feedback event.
[[gnu::hot]] MessageResult X11Desktop::OwnProcedure(WindowHandle window, const Message& message) {
  const Control control = ControlOfHandle(window);
  if (control == Control::MainWindow) {
    switch (message.id) {
      case kTimerMessage: {
        const TimerExpiry expiry = {static_cast<Control>(message.first),
                                    static_cast<std::uint32_t>(message.second)};
        if (timers_.Deliver(expiry)) {
          events_->OnEvent(expiry.timer, ControlEvent::Periodic, 0, 0);
        }
        break;
      }
      case kDestroyRequest:
        events_->OnEvent(control, ControlEvent::DestroyMessage, 0, 0);
        break;
      case kCloseMessage:
        events_->OnEvent(control, ControlEvent::CloseRequest, 0, 0);
        break;
      case kMenuClosedMessage:
        events_->OnEvent(control, ControlEvent::MenuClosed,
                         static_cast<std::int32_t>(static_cast<std::uint32_t>(message.first)), 0);
        break;
      default:
        break;
    }
  } else if (RowOf(control).kind == ControlKind::Label && message.id == kFeedbackMessage) {
    events_->OnEvent(control, ControlEvent::Feedback, static_cast<std::int32_t>(message.first),
                     static_cast<std::int32_t>(message.second));
  }
  return 0;
}

[[gnu::hot]] int X11Desktop::RunMessageLoop() {
  for (;;) {
    HandleQueuedEvents();
    ForgetUnwatchedPointer();
    clicks_.MakeDueSteps();
    RetakeMenuPointer();
    NoteReleasesAfterMenu();
    if (messages_.DispatchOne()) {
      continue;
    }
    if (const std::optional<int> quit = messages_.QuitRequest()) {
      return *quit;
    }
    WaitForInput();
  }
}

// The request Esc in the window, the window manager's close and a quit signal all make.
void X11Desktop::PostCloseRequest() {
  PostToWindow(HandleOfControl(Control::MainWindow), {kCloseMessage, 0, 0});
}

void X11Desktop::PostQuit(int exitCode) {
  messages_.RequestQuit(exitCode);
}

// Sleeps until the X connection, a timer, the pointer watch, a quit signal or the time-zone watch
// has something, or until a held press is due for its release (the loop's next turn makes it); a
// timer's expiry is posted at once, a quit signal as a close request (the one Esc in the window and
// the window manager's close make), a change of the zone file is noted for the next clock reading,
// and what the server sent goes into Xlib's event queue. Once the pointer watch has reported a
// motion it is left unpolled while a timer runs: the next reading takes its reports in one go, so a
// moving mouse does not wake the program once per motion. The hotkeys, and the keys of the window,
// are taken up again here, once for a burst of keyboard changes, as one `setxkbmap` or `xmodmap`
// sends several.
[[gnu::hot]] void X11Desktop::WaitForInput() {
  if (setUpPending_ && !window_->IsShown()) {
    CompleteSetUp();
  }
  if (keyboardChanged_) {
    keyboardChanged_ = false;
    hotkeys_.Regrab();
    windowKeys_.Remap(KeyboardNow());
  }
  BindServiceKeys();
  FlushRequests();
  if (QLength(display_) > 0) {
    return;
  }
  std::vector<pollfd>& fds = waitEntries_;
  fds.assign({{.fd = ConnectionNumber(display_), .events = POLLIN, .revents = 0}});
  const std::size_t servicesEntry = fds.size();
  const bool withServices = services_ && services_->Descriptor() >= 0;
  if (withServices) {
    fds.push_back(
        {.fd = services_->Descriptor(), .events = services_->WantedEvents(), .revents = 0});
  }
  const std::size_t streamEntry = fds.size();
  const bool withStream = withServices && services_->StreamDescriptor() >= 0;
  if (withStream) {
    fds.push_back({.fd = services_->StreamDescriptor(), .events = POLLIN, .revents = 0});
  }
  const bool watching = pointerWatch_ && (!pointerWatch_->HasMotion() || !timers_.AnyRunning());
  const std::size_t watchEntry = fds.size();
  if (watching) {
    fds.push_back({.fd = pointerWatch_->Descriptor(), .events = POLLIN, .revents = 0});
  }
  const std::size_t signalEntry = fds.size();
  if (quitSignals_.Descriptor() >= 0) {
    fds.push_back({.fd = quitSignals_.Descriptor(), .events = POLLIN, .revents = 0});
  }
  const std::size_t zoneEntry = fds.size();
  if (clock_.ZoneDescriptor() >= 0) {
    fds.push_back({.fd = clock_.ZoneDescriptor(), .events = POLLIN, .revents = 0});
  }
  timers_.AddPollEntries(fds);
  const int timeoutMs =
      SoonerOf(SoonerOf(timers_.PollTimeoutMs(MonotonicNs()), clicks_.NextStepInMs()),
               SoonerOf(ReleaseCheckInMs(), ServicesTimeoutMs()));
  if (wait_.Wait(fds, timeoutMs) < 0) {
    return;
  }
  if (withServices && (fds[servicesEntry].revents != 0 ||
                       (withStream && fds[streamEntry].revents != 0) || ServicesTimeoutMs() == 0)) {
    TakeServiceEvents();
  }
  if (fds.front().revents != 0) {
    XEventsQueued(display_, QueuedAfterReading);
  }
  if (watching && fds[watchEntry].revents != 0) {
    pointerWatch_->ReadReports();
  }
  if (quitSignals_.Descriptor() >= 0 && fds[signalEntry].revents != 0 && quitSignals_.Take()) {
    PostCloseRequest();
  }
  if (clock_.ZoneDescriptor() >= 0 && fds[zoneEntry].revents != 0) {
    clock_.ReadZoneReports();
  }
  timers_.TakeExpiries(fds, MonotonicNs(), expiries_);
  for (const TimerExpiry& expiry : expiries_) {
    PostToWindow(HandleOfControl(Control::MainWindow),
                 {kTimerMessage, IndexOf(expiry.timer), static_cast<std::intptr_t>(expiry.start)});
  }
}

// Sends the requests made since the last flush, and only when there are any: an idle turn of the
// loop makes no system call here, and a turn that drew the clock writes without reading. The
// request count and the queue length are read with Xlib's macros: the functions of the same names
// take the display's lock, and only this thread uses the display.
[[gnu::hot]] void X11Desktop::FlushRequests() {
  if (NextRequest(display_) != flushedUpTo_) {
    SendRequests(display_);
    flushedUpTo_ = NextRequest(display_);
  }
}

// The events Xlib has read already; reading more is WaitForInput's, so an idle turn of the loop
// makes no system call here.
[[gnu::hot]] void X11Desktop::HandleQueuedEvents() {
  while (QLength(display_) > 0) {
    ForgetUnwatchedPointer();
    XEvent event;
    XNextEvent(display_, &event);
    // Taken before an input method may filter it, so that the key's next press is no repeat.
    if (event.type == KeyRelease) {
      capturedRepeats_.OnRelease(static_cast<std::uint8_t>(event.xkey.keycode), event.xkey.time);
      if (event.xkey.window != root_) {
        windowKeys_.OnKeyRelease(static_cast<std::uint8_t>(event.xkey.keycode), event.xkey.time);
      }
    }
    if (!XFilterEvent(&event, None)) {
      HandleEvent(event);
    }
  }
}

void X11Desktop::HandleEvent(XEvent& event) {
  if (!window_) {
    return;
  }
  if (menu_ && menu_->Owns(event)) {
    if (event.type == KeyPress || event.type == ButtonPress) {
      window_->NoteUserInput(event.type == KeyPress ? event.xkey.time : event.xbutton.time);
    }
    return OnMenuEvent(event);
  }
  switch (event.type) {
    case KeyPress:
      window_->NoteUserInput(event.xkey.time);
      if (event.xkey.window != root_) {
        return OnKeyPress(event.xkey);
      }
      if (TakesKey(event.xkey)) {
        return;
      }
      if (const std::optional<FiredHotkey> fired = hotkeys_.OnKeyPress(event.xkey)) {
        PostToWindow(fired->owner,
                     {kHotkeyMessage, static_cast<std::uintptr_t>(fired->identifier), 0});
      }
      return;
    case KeyRelease:
      // Wherever it comes: the release of a hotkey pressed while the menu held the keyboard may
      // come after the menu has gone, to the window that has the focus then.
      hotkeys_.OnKeyRelease(event.xkey);
      return;
    case Expose:
      painter_->Present(
          {event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height});
      if (setUpPending_) {
        XFlush(display_);
        CompleteSetUp();
      }
      return;
    case ButtonPress:
      window_->NoteUserInput(event.xbutton.time);
      return OnButtonPress(event.xbutton);
    case ButtonRelease:
      return OnButtonRelease(event.xbutton);
    case MotionNotify:
      return OnMotion(event.xmotion);
    case LeaveNotify:
      if (!(event.xcrossing.state & Button1Mask)) {
        ApplyButtonChanges(buttons_.OnLeave());
      }
      return;
    case FocusIn:
    case FocusOut:
      if (event.xfocus.detail != NotifyPointer) {
        boxes_.OnFocusChange(event.type == FocusIn);
      }
      return;
    case ClientMessage: {
      const XClientMessageEvent& message = event.xclient;
      if (message.message_type != atoms_.wmProtocols || message.format != 32) {
        return;
      }
      const auto protocol = static_cast<Atom>(message.data.l[0]);
      if (protocol == atoms_.wmDeleteWindow) {
        PostCloseRequest();
      } else if (protocol == atoms_.netWmPing) {
        AnswerPing(display_, message);
      }
      return;
    }
    case MapNotify:
      return window_->OnMapped();
    case SelectionRequest:
      return boxes_.OnSelectionRequest(event.xselectionrequest);
    case SelectionClear:
      return boxes_.OnSelectionClear();
    case SelectionNotify:
      return boxes_.OnSelectionNotify(event.xselection);
    case PropertyNotify:
      return boxes_.OnPropertyNotify(event.xproperty);
    case MappingNotify:
      XRefreshKeyboardMapping(&event.xmapping);
      keyboardChanged_ = keyboardChanged_ || event.xmapping.request != MappingPointer;
      return;
    default:
      // The origin, and the monitors that clicks are held to, follow the monitors at once;
      // readings taken against the old origin are void.
      if (monitorChanges_.IsChange(event)) {
        screenLayout_ = QueryScreenLayout(display_, root_);
        pointerReading_.reset();
      }
      return;
  }
}

// While keys are being taken, every press is the program's alone. Otherwise a window key's press
// is the key's alone; Shift+F10 and the Menu key ask for the menu at the window's top-left
// corner; any other key goes to the edit boxes, and Esc there asks the window to close, whatever
// keys the program has.
void X11Desktop::OnKeyPress(XKeyEvent& event) {
  if (TakesKey(event)) {
    return;
  }
  const WindowKeyPress press =
      windowKeys_.OnKeyPress(static_cast<std::uint8_t>(event.keycode), event.state, event.time);
  if (press.fired) {
    PostToWindow(press.fired->owner,
                 {kHotkeyMessage, static_cast<std::uintptr_t>(press.fired->identifier), 0});
  }
  if (press.taken) {
    return;
  }
  if (RequestsMenuByKey(event)) {
    return RequestMenu({event.x_root - event.x, event.y_root - event.y});
  }
  if (boxes_.OnKeyPress(event) == BoxKey::Escape) {
    PostCloseRequest();
  }
}

void X11Desktop::OnButtonPress(const XButtonEvent& event) {
  const Point at = {event.x, event.y};
  if (event.button == Button3 && !IsEditBox(ControlAt(at, scale_))) {
    return RequestMenu({event.x_root, event.y_root});
  }
  if (event.button != Button1) {
    return;
  }
  ApplyButtonChanges(buttons_.OnLeftDown(at, event.time));
  if (!window_) {
    return;
  }
  const Control under = ControlAt(at, scale_);
  if (StartsDrag(under)) {
    drag_.Start(window_->WindowManagerSupports(atoms_.netWmMoveResize),
                {event.x_root, event.y_root}, {event.x_root - event.x, event.y_root - event.y});
  } else if (IsEditBox(under)) {
    boxes_.OnPress(under, event);
  }
}

void X11Desktop::OnButtonRelease(const XButtonEvent& event) {
  if (event.button != Button1) {
    return;
  }
  drag_.End();
  boxes_.OnRelease();
  ApplyButtonChanges(buttons_.OnLeftUp({event.x, event.y}));
}

void X11Desktop::OnMotion(const XMotionEvent& event) {
  const bool held = event.state & Button1Mask;
  ApplyButtonChanges(buttons_.OnMotion({event.x, event.y}, held));
  if (!window_ || !held) {
    return;
  }
  drag_.Follow(display_, window_->Id(), atoms_, {event.x_root, event.y_root});
  boxes_.OnDrag(event.x);
}

void X11Desktop::ApplyButtonChanges(const std::vector<ButtonChange>& changes) {
  for (const ButtonChange& change : changes) {
    if (!window_) {
      return;
    }
    if (change.reaction.lookChanged) {
      Repaint(change.button);
    }
    if (change.reaction.clicked) {
      events_->OnEvent(change.button, ControlEvent::Click, 0, 0);
    }
  }
}

bool X11Desktop::CreateMainWindow(ControlEvents& events) {
  const int screen = DefaultScreen(display_);
  Visual* visual = DefaultVisual(display_, screen);
  if (visual->c_class != TrueColor) {
    return false;
  }
  const int depth = DefaultDepth(display_, screen);
  std::optional<SkinPictures> pictures =
      SkinPictures::Upload(display_, root_, visual, depth, loads_.TakePictures());
  if (!pictures) {
    return false;
  }
  events_ = &events;
  const Point origin = RootOf(
      CentredWindowOrigin(screenLayout_.primary.width, screenLayout_.primary.height, scale_));
  window_ = std::make_unique<MainWindow>(display_, atoms_, origin, scale_);
  painter_ = std::make_unique<WindowPainter>(
      display_, window_->Id(), visual, DefaultColormap(display_, screen), depth, scale_,
      SkinFonts(display_, screen, scale_), std::move(*pictures));
  for (const ControlRow& row : kControlTable) {
    if (row.kind != ControlKind::EditBox) {
      labelTexts_[IndexOf(row.name)] = row.initialText;
    }
  }
  labelTexts_[IndexOf(Control::MainWindow)] = kMainWindow.title;
  boxes_.Fill();
  painter_->Repaint(ScaledPlace(Control::MainWindow, scale_), *this);
  setUpPending_ = true;
  return true;
}

// What the first frame does not need waits until it is on the screen: Xlib's locale with the
// title in its text, the icon, the controls' mouse pointers, the input method (typed keys are
// looked up without it until then), the pointer watch (the pointer is queried for every
// reading until then) and Xlib's XTest side. Opening the input method alone takes longer than the
// whole first frame.
void X11Desktop::CompleteSetUp() {
  setUpPending_ = false;
  KeepALocaleXlibSupports();
  window_->PublishLocaleTitle();
  window_->SetIcon();
  window_->SetControlPointers();
  boxes_.OpenInputMethod();
  pointerWatch_ = PointerWatch::Start(display_);
  ReadyXTest(display_);
}

void X11Desktop::DestroyMainWindow() {
  menu_.reset();
  capturingKeys_ = false;
  setUpPending_ = false;
  for (const ControlRow& row : kControlTable) {
    if (row.kind == ControlKind::Timer) {
      ForgetTimer(row.name);
    }
  }
  timers_.StopAll();
  if (pointerWatch_) {
    wait_.Forget(pointerWatch_->Descriptor());
  }
  pointerWatch_.reset();
  hotkeys_.ReleaseAll();
  windowKeys_.Clear();
  messages_.DropAll();
  boxes_.CloseInputMethod();
  painter_.reset();
  window_.reset();
  XFlush(display_);
}

void X11Desktop::ShowMainWindow(ShowCommand command) {
  if (menu_ && command == ShowCommand::Hide) {
    CloseMenu(0);
  }
  if (window_) {
    window_->Show(command);
  }
}

std::string X11Desktop::ReadControlText(Control control) {
  const std::string_view stored = IsEditBox(control)
                                      ? std::string_view(boxes_.Of(control).Text())
                                      : std::string_view(labelTexts_[IndexOf(control)]);
  std::string text = ReserveText(stored.size());
  text.assign(stored);
  return text;
}

[[gnu::hot]] void X11Desktop::WriteControlText(Control control, std::string_view text) {
  if (!window_) {
    return;
  }
  if (IsEditBox(control)) {
    return boxes_.Write(control, text);
  }
  std::string& stored = labelTexts_[IndexOf(control)];
  if (stored == text) {
    return;
  }
  stored.assign(text);
  window_->PublishText(control, text);
  if (control != Control::MainWindow) {
    Repaint(control);
  }
}

[[gnu::hot]] void X11Desktop::Repaint(Control control) {
  if (painter_) {
    painter_->Repaint(ScaledPlace(control, scale_), *this);
  }
}

void X11Desktop::StartTimer(Control timer, std::int32_t periodMs) {
  ForgetTimer(timer);
  timers_.Start(timer, periodMs);
}

void X11Desktop::StopTimer(Control timer) {
  ForgetTimer(timer);
  timers_.Stop(timer);
}

// The timer's descriptor is about to be closed; its number may come back for the next one.
void X11Desktop::ForgetTimer(Control timer) {
  if (const int fd = timers_.DescriptorOf(timer); fd >= 0) {
    wait_.Forget(fd);
  }
}

[[gnu::hot]] LocalTime X11Desktop::ReadLocalTime() {
  return clock_.Read();
}

void X11Desktop::EndWithFatalError(std::string_view message) {
  clicks_.ReleaseHeld();
  std::fprintf(stderr, "pindrel: %.*s\n", static_cast<int>(message.size()), message.data());
  std::exit(-1);
}

std::string_view X11Desktop::LabelText(Control label) const {
  return labelTexts_[IndexOf(label)];
}

Window X11Desktop::BoxWindow() const {
  return window_->Id();
}

Rect X11Desktop::TextArea(Control box) const {
  return EditTextArea(box, scale_);
}

int X11Desktop::TextWidth(Control box, std::string_view text) const {
  return painter_->Fonts().Width(TextStyleOf(box)->font, text);
}

void X11Desktop::PublishText(Control box, std::string_view text) {
  window_->PublishText(box, text);
}

}  // namespace pindrel::x11
