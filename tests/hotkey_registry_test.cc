#include "hotkeys/hotkey_registry.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake/fake_desktop.h"

namespace pindrel {
namespace {

// Remembers each feedback event, with how many messages the window's own procedure had seen then.
class FeedbackLog : public ControlEvents {
 public:
  explicit FeedbackLog(const FakeDesktop& desktop) : desktop_(desktop) {}

  void OnEvent(Control control, ControlEvent event, std::int32_t first,
               std::int32_t second) override {
    if (event == ControlEvent::Feedback) {
      entries.push_back(
          {control, first, second, desktop_.MessagesAtBaseProcedure(Control::MainWindow).size()});
    }
  }

  struct Entry {
    Control receiver;
    std::int32_t identifier;
    std::int32_t second;
    std::size_t messagesAtWindowBefore;
  };
  std::vector<Entry> entries;

 private:
  const FakeDesktop& desktop_;
};

class HotkeyRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { desktop.CreateMainWindow(log); }

  std::int32_t Register(std::uint32_t key, std::uint32_t modifierCode = 0) {
    return registry.Register(window, receiver, modifierCode, key);
  }

  void DeliverHotkey(std::uintptr_t identifier) {
    desktop.SendToWindow(window, {kHotkeyMessage, identifier, 0});
  }

  FakeDesktop desktop;
  FeedbackLog log{desktop};
  HotkeyRegistry registry{desktop};
  WindowHandle window = desktop.HandleOf(Control::MainWindow);
  WindowHandle receiver = desktop.HandleOf(Control::标签1);
};

TEST_F(HotkeyRegistryTest, IdentifiersCountUpFrom33001AndRefusalsUseTheirNumber) {
  desktop.HoldKeyElsewhere(vk::kF8);
  EXPECT_EQ(Register(vk::kF7), 33001);
  EXPECT_EQ(Register(vk::kF8), 0);
  EXPECT_EQ(Register(vk::kF9), 33003);
  EXPECT_EQ(Register(vk::kEscape), 33004);
  EXPECT_EQ(Register(vk::kF4), 33005);
}

TEST_F(HotkeyRegistryTest, ModifierCodeIsTranslatedToDesktopFlags) {
  const std::uint32_t expected[] = {0,
                                    kModControl,
                                    kModShift,
                                    kModControl | kModShift,
                                    kModAlt,
                                    kModAlt | kModControl,
                                    kModAlt | kModShift,
                                    7,
                                    8,
                                    100};
  const std::uint32_t codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 100};
  for (std::size_t i = 0; i < std::size(codes); ++i) {
    EXPECT_EQ(DesktopModifiers(codes[i]), expected[i]) << "code " << codes[i];
  }
  const std::int32_t alt = Register(vk::kF7, 4);
  EXPECT_EQ(desktop.HotkeyModifiers(alt), kModAlt);
}

TEST_F(HotkeyRegistryTest, NotifiesTheReceiverBeforeTheWindowSeesTheHotkey) {
  const std::int32_t f7 = Register(vk::kF7);
  DeliverHotkey(static_cast<std::uintptr_t>(f7));

  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].receiver, Control::标签1);
  EXPECT_EQ(log.entries[0].identifier, f7);
  EXPECT_EQ(log.entries[0].second, 0);
  EXPECT_EQ(log.entries[0].messagesAtWindowBefore, 0u);
  ASSERT_EQ(desktop.MessagesAtBaseProcedure(Control::MainWindow).size(), 1u);
  EXPECT_EQ(desktop.MessagesAtBaseProcedure(Control::MainWindow)[0].id, kHotkeyMessage);
}

TEST_F(HotkeyRegistryTest, IdentifiersOutsideTheHandedOutRangeOnlyReachTheWindow) {
  Register(vk::kF7);
  Register(vk::kF8);
  for (std::uintptr_t identifier : {0u, 33000u, 33003u, 70000u}) {
    DeliverHotkey(identifier);
  }
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(desktop.MessagesAtBaseProcedure(Control::MainWindow).size(), 4u);
}

TEST_F(HotkeyRegistryTest, EveryMessagePassesOnUnchanged) {
  Register(vk::kF7);
  desktop.SendToWindow(window, {0x1234, 5, -6});
  const std::vector<Message>& seen = desktop.MessagesAtBaseProcedure(Control::MainWindow);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].id, 0x1234u);
  EXPECT_EQ(seen[0].first, 5u);
  EXPECT_EQ(seen[0].second, -6);
}

TEST_F(HotkeyRegistryTest, TheLatestReceiverGetsEveryNotification) {
  const std::int32_t f7 = Register(vk::kF7);
  registry.Register(window, desktop.HandleOf(Control::编辑框1), 0, vk::kF8);
  DeliverHotkey(static_cast<std::uintptr_t>(f7));
  EXPECT_TRUE(log.entries.empty());  // an edit box has no feedback event
  EXPECT_EQ(desktop.MessagesAtBaseProcedure(Control::编辑框1).size(), 1u);
}

TEST_F(HotkeyRegistryTest, UnregisteringTheLastRestoresTheWindowProcedure) {
  const std::int32_t f7 = Register(vk::kF7);
  const std::int32_t f8 = Register(vk::kF8);
  EXPECT_TRUE(registry.Unregister(window, f7));
  DeliverHotkey(static_cast<std::uintptr_t>(f8));
  EXPECT_EQ(log.entries.size(), 1u);  // still hooked while F8 lives

  EXPECT_TRUE(registry.Unregister(window, f8));
  DeliverHotkey(static_cast<std::uintptr_t>(f8));
  EXPECT_EQ(log.entries.size(), 1u);  // unhooked: the window gets the message alone

  const std::int32_t f9 = Register(vk::kF9);
  EXPECT_EQ(f9, 33003);
  DeliverHotkey(static_cast<std::uintptr_t>(f9));
  EXPECT_EQ(log.entries.size(), 2u);  // hooked anew
}

TEST_F(HotkeyRegistryTest, RefusedRegistrationsStillCountAsLive) {
  desktop.HoldKeyElsewhere(vk::kF8);
  const std::int32_t f7 = Register(vk::kF7);
  Register(vk::kF8);
  registry.Unregister(window, f7);
  DeliverHotkey(static_cast<std::uintptr_t>(f7));
  EXPECT_EQ(log.entries.size(), 1u);  // the refused one keeps the registry hooked
}

}  // namespace
}  // namespace pindrel
