#include "hotkeys/hotkey_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake/fake_desktop.h"

namespace pindrel {
namespace {

class ActionLog : public HotkeyActions {
 public:
  void ToggleVisibility() override { actions.push_back("F4"); }
  void CaptureTopLeft() override { actions.push_back("F7"); }
  void CaptureBottomRight() override { actions.push_back("F8"); }
  void StartClicking() override { actions.push_back("F9"); }
  void CloseMainWindow() override { actions.push_back("Esc"); }

  std::vector<std::string> actions;
};

class NoEvents : public ControlEvents {
  void OnEvent(Control, ControlEvent, std::int32_t, std::int32_t) override {}
};

class HotkeyDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override { desktop.CreateMainWindow(noEvents); }

  std::vector<std::string> Dispatch(std::int32_t identifier) {
    ActionLog log;
    DispatchHotkey(ids, identifier, log);
    return log.actions;
  }

  FakeDesktop desktop;
  NoEvents noEvents;
  HotkeyRegistry registry{desktop};
  HotkeyIdentifiers ids;
};

TEST_F(HotkeyDispatchTest, EachKeyRunsExactlyItsOwnAction) {
  RegisterHotkeys(desktop, registry, ids);
  EXPECT_EQ(ids.capture, (std::array<std::int32_t, 3>{33001, 33002, 33003}));
  EXPECT_EQ(ids.escape, 33004);
  EXPECT_EQ(ids.toggle, 33005);

  EXPECT_EQ(Dispatch(33001), std::vector<std::string>{"F7"});
  EXPECT_EQ(Dispatch(33002), std::vector<std::string>{"F8"});
  EXPECT_EQ(Dispatch(33003), std::vector<std::string>{"F9"});
  EXPECT_EQ(Dispatch(33004), std::vector<std::string>{"Esc"});
  EXPECT_EQ(Dispatch(33005), std::vector<std::string>{"F4"});
  EXPECT_TRUE(Dispatch(33006).empty());
}

TEST_F(HotkeyDispatchTest, RegistersOnTheMainWindowWithoutModifiers) {
  RegisterHotkeys(desktop, registry, ids);
  for (std::int32_t identifier = 33001; identifier <= 33005; ++identifier) {
    EXPECT_EQ(desktop.HotkeyModifiers(identifier), 0u);
  }
}

TEST_F(HotkeyDispatchTest, ARefusedKeyKeepsZeroAndTheOthersTheirNumbers) {
  desktop.HoldKeyElsewhere(vk::kF8);
  RegisterHotkeys(desktop, registry, ids);
  EXPECT_EQ(ids.capture, (std::array<std::int32_t, 3>{33001, 0, 33003}));
  EXPECT_EQ(Dispatch(33003), std::vector<std::string>{"F9"});
  EXPECT_TRUE(Dispatch(33002).empty());
}

}  // namespace
}  // namespace pindrel
