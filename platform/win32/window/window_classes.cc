#include "platform/win32/window/window_classes.h"

#include "platform/win32/resource_ids.h"
#include "platform/win32/window/feedback_label.h"
#include "platform/win32/window/picture_box_window.h"
#include "platform/win32/window/picture_button_window.h"
#include "platform/win32/window/transparent_label.h"
#include "platform/win32/window/window_object.h"

namespace pindrel {

namespace {

HICON LoadProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(PINDREL_ICON_GROUP), IMAGE_ICON,
                                       GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_SHARED));
}

}  // namespace

bool RegisterWindowClasses(HINSTANCE instance) {
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const auto buttonFace = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  const ClassLook mainWindow = {
      .cursor = arrow,
      .background = buttonFace,
      .icon = LoadProgramIcon(instance, SM_CXICON, SM_CYICON),
      .smallIcon = LoadProgramIcon(instance, SM_CXSMICON, SM_CYSMICON),
  };
  // The picture buttons hear double clicks, so the second press of one is not taken for a press.
  const ClassLook pictureButton = {.style = CS_DBLCLKS, .cursor = arrow};
  const ClassLook plain = {.cursor = arrow};
  const ClassLook label = {.cursor = arrow, .background = buttonFace};
  return RegisterObjectClass(instance, kMainWindowClass, mainWindow) &&
         RegisterObjectClass(instance, kPictureBoxClass, plain) &&
         RegisterObjectClass(instance, kPictureButtonClass, pictureButton) &&
         RegisterObjectClass(instance, kTransparentLabelClass, plain) &&
         RegisterObjectClass(instance, kFeedbackLabelClass, label);
}

}  // namespace pindrel
