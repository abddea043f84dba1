#include "platform/x11/edit/latin1_text.h"

#include <gtest/gtest.h>

namespace pindrel::x11 {
namespace {

TEST(Latin1Text, RoundTripAndWhatLatin1CannotHold) {
  EXPECT_EQ(Latin1ToUtf8("caf\xE9 \xFF"), "café ÿ");
  EXPECT_EQ(Utf8ToLatin1("café ÿ"), "caf\xE9 \xFF");
  EXPECT_EQ(Utf8ToLatin1("2600毫秒"), "2600??");
  EXPECT_EQ(Utf8ToLatin1("a😀b"), "a?b");
}

}  // namespace
}  // namespace pindrel::x11
