// The repeat rule of held hotkeys: each story is a run of hotkey messages and key releases, with
// whether each message got through.
#include "platform/win32/input/hotkey_repeat_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pindrel {
namespace {

constexpr std::uint32_t kF4 = 0x73;
constexpr std::uint32_t kF9 = 0x78;

// A hotkey message (identifier, key) or, with identifier 0, the release of the key.
struct Step {
  std::uintptr_t identifier;
  std::uint32_t key;
  bool getsThrough;
};

struct Story {
  std::string name;
  std::vector<Step> steps;
};

constexpr bool kNew = true;
constexpr bool kRepeat = false;
constexpr bool kRelease = false;

TEST(HotkeyRepeatFilterTest, OnlyThePressAfterARelease) {
  const std::vector<Story> stories = {
      {"a held key: the first message only",
       {{33005, kF4, kNew}, {33005, kF4, kRepeat}, {33005, kF4, kRepeat}}},
      {"released between presses: each press",
       {{33005, kF4, kNew},
        {0, kF4, kRelease},
        {33005, kF4, kNew},
        {0, kF4, kRelease},
        {33005, kF4, kNew}}},
      {"held again after a release: its first message again",
       {{33005, kF4, kNew},
        {33005, kF4, kRepeat},
        {0, kF4, kRelease},
        {33005, kF4, kNew},
        {33005, kF4, kRepeat}}},
      {"two keys held: each key's own first message",
       {{33005, kF4, kNew}, {33003, kF9, kNew}, {33005, kF4, kRepeat}, {33003, kF9, kRepeat}}},
      {"one key released: the other still held",
       {{33005, kF4, kNew},
        {33003, kF9, kNew},
        {0, kF4, kRelease},
        {33005, kF4, kNew},
        {33003, kF9, kRepeat}}},
      {"the release of another key changes nothing",
       {{33005, kF4, kNew}, {0, kF9, kRelease}, {33005, kF4, kRepeat}}},
      {"a second hotkey on the same key is its own press",
       {{33005, kF4, kNew},
        {33006, kF4, kNew},
        {33006, kF4, kRepeat},
        {0, kF4, kRelease},
        {33006, kF4, kNew}}},
  };
  for (const Story& story : stories) {
    SCOPED_TRACE(story.name);
    HotkeyRepeatFilter filter;
    for (std::size_t i = 0; i < story.steps.size(); ++i) {
      const Step& step = story.steps[i];
      SCOPED_TRACE("step " + std::to_string(i + 1));
      if (step.identifier == 0) {
        filter.OnKeyReleased(step.key);
      } else {
        EXPECT_EQ(filter.Accept(step.identifier, step.key), step.getsThrough);
      }
    }
  }
}

// A message handled after its key came up: the last repeat of a hold when it was posted within a
// repeat's interval of the hold's previous repeat (the program was busy as the key came up),
// otherwise a new press, a quick tap's or one after a hold.
TEST(HotkeyRepeatFilterTest, AMessageHandledAfterItsReleaseIsANewPressUnlessItEndsAHold) {
  struct Case {
    std::string name;
    bool held;            // the key was held long enough to repeat
    std::uint32_t gapMs;  // from the hold's last message to this one
    bool getsThrough;
  };
  const std::vector<Case> cases = {
      {"the last repeat of a hold, lagging behind the release", true, 40, kRepeat},
      {"a repeat at the limit of the interval", true, 80, kRepeat},
      {"a new press after a hold", true, 81, kNew},
      {"a new press long after a hold", true, 1500, kNew},
      {"a quick tap after a single press", false, 40, kNew},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HotkeyRepeatFilter filter;
    std::uint32_t now = 0xFFFFFF00;  // the tick count wraps around in between
    ASSERT_TRUE(filter.Accept(33005, kF4, now));
    if (c.held) {
      now += 600;
      EXPECT_FALSE(filter.Accept(33005, kF4, now));
    }
    now += c.gapMs;
    EXPECT_EQ(filter.AcceptAfterRelease(33005, kF4, now), c.getsThrough);
    // Either way the key was released: its next message is a new press.
    EXPECT_TRUE(filter.AcceptAfterRelease(33005, kF4, now + 200));
  }
}

// The backend watches the held keys only while there are some, so the list must name each held
// key and empty itself with the last release.
TEST(HotkeyRepeatFilterTest, HeldKeysAreWatchedUntilTheirRelease) {
  HotkeyRepeatFilter filter;
  EXPECT_FALSE(filter.AnyHeld());
  filter.Accept(33005, kF4);
  filter.Accept(33006, kF4);
  filter.Accept(33003, kF9);
  EXPECT_TRUE(filter.AnyHeld());
  EXPECT_EQ(filter.HeldKeys(), (std::vector<std::uint32_t>{kF4, kF9}));
  filter.OnKeyReleased(kF4);
  EXPECT_EQ(filter.HeldKeys(), (std::vector<std::uint32_t>{kF9}));
  filter.OnKeyReleased(kF9);
  EXPECT_FALSE(filter.AnyHeld());
  EXPECT_TRUE(filter.HeldKeys().empty());
}

// A hold the desktop keeps repeating stays held however long it lasts; one whose messages stop
// (its release went unseen) ends once it has been quiet for longer than a key takes to repeat,
// and the key's next message is a new press.
TEST(HotkeyRepeatFilterTest, AHoldNothingRenewsEndsByItself) {
  HotkeyRepeatFilter filter;
  std::uint32_t now = 0xFFFFF000;  // the tick count wraps around in between
  ASSERT_TRUE(filter.Accept(33005, kF4, now));
  now += 1000;
  filter.ForgetQuietHolds(now);
  for (int repeat = 0; repeat < 100; ++repeat, now += 40) {
    EXPECT_FALSE(filter.Accept(33005, kF4, now));
    filter.ForgetQuietHolds(now + 39);
  }
  const std::uint32_t lastMessage = now - 40;
  filter.ForgetQuietHolds(lastMessage + 2000);
  EXPECT_TRUE(filter.AnyHeld());
  filter.ForgetQuietHolds(lastMessage + 2001);
  EXPECT_FALSE(filter.AnyHeld());
  EXPECT_TRUE(filter.Accept(33005, kF4, lastMessage + 2001));
}

// Made-up messages for many identifiers neither grow the list without end nor stop the real
// hotkeys from being filtered once the made-up ones are released.
TEST(HotkeyRepeatFilterTest, AFloodOfMadeUpHotkeysStaysBounded) {
  HotkeyRepeatFilter filter;
  for (std::uintptr_t identifier = 1; identifier <= 10000; ++identifier) {
    EXPECT_TRUE(filter.Accept(identifier, 0x41));
  }
  EXPECT_EQ(filter.HeldKeys(), (std::vector<std::uint32_t>{0x41}));
  filter.OnKeyReleased(0x41);
  EXPECT_FALSE(filter.AnyHeld());
  EXPECT_TRUE(filter.Accept(33005, kF4));
  EXPECT_FALSE(filter.Accept(33005, kF4));
}

}  // namespace
}  // namespace pindrel
