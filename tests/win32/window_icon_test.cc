// The main window's two icons, as the taskbar and the window switcher show them: each is the
// program's icon image drawn for the size the desktop uses, not another size stretched.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/win32/window/main_window.h"
#include "recording_events.h"

namespace pindrel {
namespace {

// The width and height of an icon's colour image, or -1 when it has none.
std::pair<int, int> IconSize(HICON icon) {
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) {
    return {-1, -1};
  }
  BITMAP bitmap{};
  const bool read = GetObjectW(info.hbmColor, sizeof bitmap, &bitmap) != 0;
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return read ? std::make_pair(static_cast<int>(bitmap.bmWidth), static_cast<int>(bitmap.bmHeight))
              : std::make_pair(-1, -1);
}

TEST(WindowIconTest, LargeAndSmallIconsHaveTheDesktopsSizes) {
  RecordingEvents events;
  const std::unique_ptr<MainWindow> window = MainWindow::Create(GetModuleHandleW(nullptr), events);
  ASSERT_NE(window, nullptr);
  const HWND handle = window->HandleOf(Control::MainWindow);
  const auto large = reinterpret_cast<HICON>(GetClassLongPtrW(handle, GCLP_HICON));
  const auto small = reinterpret_cast<HICON>(GetClassLongPtrW(handle, GCLP_HICONSM));
  EXPECT_EQ(IconSize(large),
            std::make_pair(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
  EXPECT_EQ(IconSize(small),
            std::make_pair(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)));
}

}  // namespace
}  // namespace pindrel
