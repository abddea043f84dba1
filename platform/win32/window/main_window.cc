#include "platform/win32/window/main_window.h"

#include "platform/win32/edit/edit_boxes.h"
#include "platform/win32/system/text_conversion.h"
#include "platform/win32/window/window_classes.h"
#include "platform/win32/window/window_drag.h"
#include "platform/win32/window/window_scale.h"
#include "ui/scaled_window.h"

namespace pindrel {

namespace {

// No frame, no title bar and no system menu; minimise and maximise allowed, so the desktop can
// minimise the window from its taskbar button.
constexpr DWORD kMainWindowStyle = WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

}  // namespace

std::optional<Control> ControlWithIdentifier(WPARAM identifier) {
  if (identifier < 1 || identifier > static_cast<WPARAM>(kControlCount)) {
    return std::nullopt;
  }
  return static_cast<Control>(identifier - 1);
}

std::unique_ptr<MainWindow> MainWindow::Create(HINSTANCE instance, ControlEvents& events) {
  if (!RegisterWindowClasses(instance)) {
    return nullptr;
  }
  const Scale scale = ScaleOfPrimaryMonitor();
  std::optional<SkinBitmaps> skin = SkinBitmaps::Load(instance, scale, kPicturedStartKey);
  if (!skin) {
    return nullptr;
  }
  std::unique_ptr<MainWindow> window(new MainWindow(instance, events, scale, std::move(*skin)));
  if (!window->Build()) {
    return nullptr;
  }
  return window;
}

MainWindow::MainWindow(HINSTANCE instance, ControlEvents& events, Scale scale, SkinBitmaps skin)
    : instance_(instance),
      events_(events),
      scale_(scale),
      skin_(std::move(skin)),
      fonts_(scale),
      focusedBox_(TabCycle().front()) {}

// The screen's size is the primary monitor's in device pixels, as the window's own scale is.
bool MainWindow::Build() {
  const Point origin =
      CentredWindowOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), scale_);
  const Rect size = ScaledPlace(Control::MainWindow, scale_);
  window_.Reset(CreateWindowExW(
      WS_EX_APPWINDOW, kMainWindowClass, WideFromUtf8(kMainWindow.title).c_str(), kMainWindowStyle,
      origin.x, origin.y, size.width, size.height, nullptr, nullptr, instance_, this));
  if (!window_) {
    return false;
  }
  for (const ControlRow& row : kControlTable) {
    if (!CreateControl(row)) {
      return false;
    }
  }
  StackControls();
  ShowControls();
  // Should the desktop have put the window on a monitor of another scale, it takes that one's.
  const Scale placed = ScaleOfWindow(window_.Get());
  if (placed != scale_) {
    const Rect placedSize = ScaledPlace(Control::MainWindow, placed);
    ChangeScale(placed,
                {origin.x, origin.y, origin.x + placedSize.width, origin.y + placedSize.height});
  }
  return true;
}

HWND MainWindow::HandleOf(Control control) const {
  if (!Alive()) {
    return nullptr;
  }
  return control == Control::MainWindow ? window_.Get()
                                        : controls_[static_cast<std::size_t>(control)];
}

bool MainWindow::TakeFromLoop(const MSG& message) {
  return IsRepeatedHotkey(message) || TakeCapturedKey(message) || TakeWindowKey(message) ||
         TakeMenuKey(message) || HandleDialogKey(message);
}

bool MainWindow::IsOwnWindow(HWND window) const {
  return Alive() && (window == window_.Get() || IsChild(window_.Get(), window));
}

std::optional<Control> MainWindow::ControlOf(HWND window) const {
  if (window == nullptr || !Alive() || !IsChild(window_.Get(), window)) {
    return std::nullopt;
  }
  return ControlWithIdentifier(static_cast<WPARAM>(GetDlgCtrlID(window)));
}

LRESULT MainWindow::OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) {
  switch (message) {
    case WM_TIMER:
      OnTimer(first);
      return 0;
    case kClickTimerExpiry:
      OnClickTimerExpiry();
      return 0;
    case kOnceTimerExpiry:
      OnOnceTimerExpiry();
      return 0;
    case kKeyBelowHotkeys:
      OnKeyBelowHotkeys(first, second);
      return 0;
    case kDestroyRequest:
      events_.OnEvent(Control::MainWindow, ControlEvent::DestroyMessage, 0, 0);
      return 0;
    case WM_CLOSE:
      events_.OnEvent(Control::MainWindow, ControlEvent::CloseRequest, 0, 0);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(first) == WA_INACTIVE) {
        RememberFocusedBox();
      } else if (HIWORD(first) == 0) {
        FocusRememberedBox();
      }
      return 0;
    case WM_SETFOCUS:
      FocusRememberedBox();
      return 0;
    case WM_COMMAND:
      if (HIWORD(first) == EN_SETFOCUS) {
        HideCaretOfUnseenBox(reinterpret_cast<HWND>(second));
      }
      return DefWindowProcW(window, message, first, second);
    case WM_CONTEXTMENU:
      return OnContextMenu(window, reinterpret_cast<HWND>(first), second);
    case WM_CTLCOLOREDIT:
      return OnColourEdit(window, reinterpret_cast<HDC>(first), reinterpret_cast<HWND>(second));
    case WM_LBUTTONDOWN:
      DragTopLevelWindow(window);
      return 0;
    case WM_GETDPISCALEDSIZE: {
      // The size the window will have at the new scale, so that the place the desktop then
      // suggests has it exactly.
      const Rect size = ScaledPlace(Control::MainWindow, ScaleOfScaledSizeRequest(first));
      *reinterpret_cast<SIZE*>(second) = {size.width, size.height};
      return TRUE;
    }
    case WM_DPICHANGED:
      ChangeScale(ScaleOfDpiChange(first), *reinterpret_cast<const RECT*>(second));
      return 0;
    case WM_NCDESTROY:
      window_.Release();
      keyboardHook_.Reset();
      clickTimer_.Stop();
      onceTimer_.Stop();
      taskDue_ = nullptr;
      return DefWindowProcW(window, message, first, second);
    default:
      return DefWindowProcW(window, message, first, second);
  }
}

// The new fonts and pictures take the place of the old ones, which live until every control has
// let go of them.
void MainWindow::ChangeScale(Scale scale, const RECT& suggested) {
  std::optional<SkinBitmaps> skin = SkinBitmaps::Load(instance_, scale, startKey_);
  if (!skin) {
    return;
  }
  const SkinBitmaps previousSkin = std::exchange(skin_, std::move(*skin));
  const SkinFonts previousFonts = std::exchange(fonts_, fonts_.At(scale));
  scale_ = scale;
  SetWindowPos(window_.Get(), nullptr, suggested.left, suggested.top,
               suggested.right - suggested.left, suggested.bottom - suggested.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceControls();
  RedrawWindow(window_.Get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The whole skin is loaded anew, as for a change of scale, and the button painted from it.
void MainWindow::SetStartKeyCaption(std::string_view keyName) {
  std::optional<SkinBitmaps> skin = SkinBitmaps::Load(instance_, scale_, keyName);
  if (!skin) {
    return;
  }
  startKey_ = keyName;
  skin_ = std::move(*skin);
  if (const HWND button = HandleOf(Control::开始模拟)) {
    InvalidateRect(button, nullptr, FALSE);
  }
}

LRESULT MainWindow::OnColourEdit(HWND window, HDC dc, HWND box) {
  const std::optional<Control> control = ControlOf(box);
  const std::optional<TextStyle> style = control ? TextStyleOf(*control) : std::nullopt;
  if (!style) {
    return DefWindowProcW(window, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(box));
  }
  return reinterpret_cast<LRESULT>(ColourEditBox(*style, dc));
}

}  // namespace pindrel
