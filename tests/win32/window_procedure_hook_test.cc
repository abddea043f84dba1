// Program-written window procedures on a real window, of a plain class and of the backend's own
// object classes: each one sees a message before the one it replaced, they chain when installed
// one over another, and restoring undoes them in turn.
#include "platform/win32/window/window_procedure_hook.h"

#include <gtest/gtest.h>

#include "platform/win32/window/window_object.h"

namespace pindrel {
namespace {

constexpr UINT kProbe = WM_APP + 7;

// The window's own procedure answers the probe with 9.
LRESULT CALLBACK BaseProcedure(HWND window, UINT message, WPARAM first, LPARAM second) {
  return message == kProbe ? 9 : DefWindowProcW(window, message, first, second);
}

// An object window's object answers the probe with 9 too.
class ProbeObject final : public WindowObject {
 public:
  LRESULT OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) override {
    return BaseProcedure(window, message, first, second);
  }
};

// Appends its digit to whatever the procedure it replaced answered.
class DigitProcedure final : public WindowProcedure {
 public:
  explicit DigitProcedure(int digit) : digit_(digit) {}
  ProcedureRef previous;

  MessageResult OnMessage(WindowHandle window, const Message& message) override {
    const MessageResult earlier =
        CallProcedure(previous, reinterpret_cast<HWND>(window.value), message);
    return message.id == kProbe ? earlier * 10 + digit_ : earlier;
  }

 private:
  int digit_;
};

// The parameter: whether the window is of an object class (true) or a plain one.
class WindowProcedureHookTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (GetParam()) {
      RegisterObjectClass(instance, L"PindrelHookObjectTest", {});
      window_ = CreateWindowExW(0, L"PindrelHookObjectTest", L"", 0, 0, 0, 10, 10, HWND_MESSAGE,
                                nullptr, instance, static_cast<WindowObject*>(&object_));
    } else {
      WNDCLASSW windowClass = {};
      windowClass.lpfnWndProc = BaseProcedure;
      windowClass.hInstance = instance;
      windowClass.lpszClassName = L"PindrelHookTest";
      RegisterClassW(&windowClass);
      window_ = CreateWindowExW(0, L"PindrelHookTest", L"", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                                instance, nullptr);
    }
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override { DestroyWindow(window_); }

  LRESULT Probe() const { return SendMessageW(window_, kProbe, 0, 0); }
  LONG_PTR CurrentProcedure() const { return GetWindowLongPtrW(window_, GWLP_WNDPROC); }

  ProbeObject object_;
  HWND window_ = nullptr;
};

TEST_P(WindowProcedureHookTest, InstalledProcedureAnswersThroughTheOneItReplaced) {
  DigitProcedure first(1);
  first.previous = InstallProgramProcedure(window_, first);
  EXPECT_EQ(Probe(), 91);
  EXPECT_EQ(SendMessageW(window_, WM_GETTEXTLENGTH, 0, 0), 0) << "other messages pass through";
}

TEST_P(WindowProcedureHookTest, ProceduresChainAndComeOffInTurn) {
  const LONG_PTR original = CurrentProcedure();
  DigitProcedure first(1);
  DigitProcedure second(2);
  first.previous = InstallProgramProcedure(window_, first);
  second.previous = InstallProgramProcedure(window_, second);
  EXPECT_EQ(Probe(), 912);
  if (GetParam()) {
    EXPECT_EQ(CurrentProcedure(), original) << "an object window keeps its class procedure";
  }

  RestorePreviousProcedure(window_, second.previous);
  EXPECT_EQ(Probe(), 91);
  RestorePreviousProcedure(window_, first.previous);
  EXPECT_EQ(Probe(), 9);
  EXPECT_EQ(CurrentProcedure(), original);
}

TEST_P(WindowProcedureHookTest, ProcedureInstalledAgainAfterRestoringStartsAFreshChain) {
  DigitProcedure first(1);
  first.previous = InstallProgramProcedure(window_, first);
  RestorePreviousProcedure(window_, first.previous);
  DigitProcedure third(3);
  third.previous = InstallProgramProcedure(window_, third);
  EXPECT_EQ(Probe(), 93);
}

INSTANTIATE_TEST_SUITE_P(PlainAndObjectWindows, WindowProcedureHookTest, ::testing::Bool());

}  // namespace
}  // namespace pindrel
