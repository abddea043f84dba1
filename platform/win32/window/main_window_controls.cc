// Building the main window's controls from the control table: each control's kind of window, its
// place under its parent at the window's scale, the stacking order of the table, and showing the
// visible ones.
#include "platform/win32/edit/edit_boxes.h"
#include "platform/win32/system/text_conversion.h"
#include "platform/win32/window/feedback_label.h"
#include "platform/win32/window/main_window.h"
#include "platform/win32/window/picture_box_window.h"
#include "platform/win32/window/picture_button_window.h"
#include "platform/win32/window/transparent_label.h"
#include "platform/win32/window/window_scale.h"
#include "ui/scaled_window.h"

namespace pindrel {

namespace {

std::size_t IndexOf(Control control) {
  return static_cast<std::size_t>(control);
}

RECT BoundsOf(Control control, Scale scale) {
  const Rect place = ScaledPlace(control, scale);
  return {place.x, place.y, place.x + place.width, place.y + place.height};
}

}  // namespace

// A control's parent is created before it: 图片框1, the last row, is the parent of earlier rows.
bool MainWindow::CreateControl(const ControlRow& row) {
  if (row.kind == ControlKind::Timer || controls_[IndexOf(row.name)] != nullptr) {
    return true;
  }
  if (row.parent != Control::MainWindow && !CreateControl(RowOf(row.parent))) {
    return false;
  }
  const ChildPlace child = {
      .parent = HandleOf(row.parent),
      .identifier = ControlIdentifier(row.name),
      .bounds = BoundsOf(row.name, scale_),
  };
  const HWND window = CreateControlWindow(row, child, WideFromUtf8(row.initialText).c_str());
  controls_[IndexOf(row.name)] = window;
  return window != nullptr;
}

HWND MainWindow::CreateControlWindow(const ControlRow& row, const ChildPlace& place,
                                     const wchar_t* text) {
  std::unique_ptr<WindowObject>& object = objects_[IndexOf(row.name)];
  const wchar_t* className = nullptr;
  DWORD style = 0;
  switch (row.kind) {
    case ControlKind::EditBox: {
      const TextStyle textStyle = *TextStyleOf(row.name);
      return CreateEditBox(instance_, textStyle, place, text, row.tabStop,
                           fonts_.Get(textStyle.font), EdgeHeightAt(scale_));
    }
    case ControlKind::PicBox:
      object = std::make_unique<PictureBoxWindow>(skin_, *PictureOf(row.name, ButtonLook::Normal));
      className = kPictureBoxClass;
      style = WS_CLIPCHILDREN;
      break;
    case ControlKind::PicBtn:
      object = std::make_unique<PictureButtonWindow>(row.name, skin_, events_);
      className = kPictureButtonClass;
      break;
    case ControlKind::TransLabel: {
      const TextStyle textStyle = *TextStyleOf(row.name);
      object = std::make_unique<TransparentLabel>(textStyle, fonts_, skin_);
      className = kTransparentLabelClass;
      break;
    }
    case ControlKind::Label:
      object = std::make_unique<FeedbackLabel>(row.name, events_);
      className = kFeedbackLabelClass;
      break;
    case ControlKind::Timer:
    case ControlKind::Window:
      return nullptr;
  }
  return CreateObjectChild(instance_, className, style, place, text, *object);
}

// Every control at its place at the window's present scale, the edit boxes with their fonts.
void MainWindow::PlaceControls() const {
  const int edgeHeight = EdgeHeightAt(scale_);
  for (const ControlRow& row : kControlTable) {
    const HWND window = controls_[IndexOf(row.name)];
    if (window == nullptr) {
      continue;
    }
    const RECT bounds = BoundsOf(row.name, scale_);
    if (row.kind == ControlKind::EditBox) {
      PlaceEditBox(window, fonts_.Get(TextStyleOf(row.name)->font), bounds, edgeHeight);
    } else {
      SetWindowPos(window, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                   bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}

// Each control goes directly below the control listed before it under the same parent; the first
// control under a parent goes to the top.
void MainWindow::StackControls() const {
  for (std::size_t row = 0; row < kControlTable.size(); ++row) {
    const HWND window = controls_[row];
    if (window == nullptr) {
      continue;
    }
    HWND above = HWND_TOP;
    for (std::size_t earlier = row; earlier-- > 0;) {
      if (controls_[earlier] != nullptr &&
          kControlTable[earlier].parent == kControlTable[row].parent) {
        above = controls_[earlier];
        break;
      }
    }
    SetWindowPos(window, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void MainWindow::ShowControls() const {
  for (const ControlRow& row : kControlTable) {
    if (row.visible && controls_[IndexOf(row.name)] != nullptr) {
      ShowWindow(controls_[IndexOf(row.name)], SW_SHOWNA);
    }
  }
}

}  // namespace pindrel
