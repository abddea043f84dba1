#include "ui/scaled_window.h"

#include "ui/control_table.h"

namespace pindrel {

[[gnu::hot]] Rect ScaledPlace(Control control, Scale scale) {
  if (control == Control::MainWindow) {
    return scale.Place({0, 0, kMainWindow.width, kMainWindow.height});
  }
  return scale.Place(RowOf(control).place);
}

Point CentredWindowOrigin(std::int32_t screenWidth, std::int32_t screenHeight, Scale scale) {
  const Rect window = ScaledPlace(Control::MainWindow, scale);
  return {(screenWidth - window.width) / 2, (screenHeight - window.height) / 2};
}

}  // namespace pindrel
