#include <gtest/gtest.h>

#include <vector>

#include "platform/x11/wayland/portal_paths.h"
#include "platform/x11/wayland/portal_streams.h"

namespace pindrel::x11 {
namespace {

TEST(WaylandPortalPaths, MadeOfTheSenderAndTheToken) {
  EXPECT_EQ(PortalRequestPath(":1.42", "pindrel_request3"),
            "/org/freedesktop/portal/desktop/request/1_42/pindrel_request3");
  EXPECT_EQ(PortalSessionPath(":1.2345", "pindrel_keys"),
            "/org/freedesktop/portal/desktop/session/1_2345/pindrel_keys");
}

TEST(WaylandPortalPaths, OnlyCodeZeroGrants) {
  EXPECT_EQ(AnswerOf(0), PortalAnswer::Granted);
  for (const std::uint32_t code : {1U, 2U, 3U, 0xFFFFFFFFU}) {
    EXPECT_EQ(AnswerOf(code), PortalAnswer::Refused) << code;
  }
}

TEST(WaylandPortalStreams, PointWithinTheStreamThatHoldsIt) {
  // A stream without a position (KDE's), and a second monitor's stream to its right.
  const std::vector<PortalStream> streams = {
      {.node = 41, .position = {0, 0}, .width = 1920, .height = 1080},
      {.node = 57, .position = {1920, -200}, .width = 1280, .height = 1024},
  };
  struct Case {
    Point at;
    std::optional<StreamPoint> target;
  };
  const std::vector<Case> cases = {
      {{0, 0}, StreamPoint{41, {0, 0}}},
      {{1919, 1079}, StreamPoint{41, {1919, 1079}}},
      {{1920, 0}, StreamPoint{57, {0, 200}}},
      {{3199, -200}, StreamPoint{57, {1279, 0}}},
      {{1920, 823}, StreamPoint{57, {0, 1023}}},
      {{1920, 824}, std::nullopt},
      {{1919, 1080}, std::nullopt},
      {{3200, 0}, std::nullopt},
      {{-1, 5}, std::nullopt},
      {{2000, -201}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StreamPointOf(streams, c.at), c.target) << c.at.x << "," << c.at.y;
  }
  EXPECT_EQ(StreamPointOf({}, {0, 0}), std::nullopt);
  EXPECT_EQ(StreamPointOf({{.node = 1, .position = {}, .width = 0, .height = 0}}, {0, 0}),
            std::nullopt);
}

}  // namespace
}  // namespace pindrel::x11
