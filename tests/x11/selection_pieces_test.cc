#include "platform/x11/edit/selection_pieces.h"

#include <gtest/gtest.h>

#include <vector>

namespace pindrel::x11 {
namespace {

TEST(SelectionPieces, LargestWriteLeavesRoomForTheRequestHeader) {
  struct Case {
    long maxRequestUnits;
    std::size_t largestWrite;
  };
  const std::vector<Case> cases = {
      {4194303, 16777184},  // Xvfb with BIG-REQUESTS: 16 MiB less the 28 header bytes
      {65535, 262112},      // without BIG-REQUESTS
      {8, 4},
      {7, 0},
      {0, 0},
      {-1, 0},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(LargestPropertyWrite(each.maxRequestUnits), each.largestWrite)
        << each.maxRequestUnits;
  }
}

TEST(SelectionPieces, OutgoingPiecesStayWithinOneWriteAndAMegabyte) {
  EXPECT_EQ(OutgoingPieceSize(16777184), std::size_t{1} << 20);
  EXPECT_EQ(OutgoingPieceSize(262112), 262112U);
  EXPECT_EQ(OutgoingPieceSize(0), 1U);
}

std::vector<std::string> AllPieces(const std::string& text, std::size_t pieceSize) {
  OutgoingPieces pieces(std::make_shared<const std::string>(text), pieceSize);
  std::vector<std::string> written;
  while (const std::optional<std::string_view> piece = pieces.Next()) {
    written.emplace_back(*piece);
  }
  return written;
}

TEST(SelectionPieces, OutgoingTextEndsWithOneEmptyPiece) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(AllPieces("0123456789", 4), (Pieces{"0123", "4567", "89", ""}));
  EXPECT_EQ(AllPieces("01234567", 4), (Pieces{"0123", "4567", ""}));
  EXPECT_EQ(AllPieces("0123", 10), (Pieces{"0123", ""}));
  EXPECT_EQ(AllPieces("", 4), (Pieces{""}));
  EXPECT_EQ(AllPieces("012", 0), (Pieces{"0", "1", "2", ""}));
}

TEST(SelectionPieces, OutgoingPiecesOutliveTheOwnersText) {
  auto text = std::make_shared<const std::string>("abcdef");
  OutgoingPieces pieces(text, 4);
  text.reset();
  EXPECT_EQ(pieces.Next(), "abcd");
  EXPECT_EQ(pieces.Next(), "ef");
}

using Step = IncomingPieces::Step;

TEST(SelectionPieces, IncomingPiecesJoinUntilTheEmptyOne) {
  IncomingPieces pieces(10);
  EXPECT_EQ(pieces.Add("0123", 100), Step::More);
  EXPECT_EQ(pieces.Add("4567", 110), Step::More);
  EXPECT_EQ(pieces.Add("89", 120), Step::More);
  EXPECT_EQ(pieces.Add("", 130), Step::Complete);
  EXPECT_EQ(pieces.TakeText(), "0123456789");
}

TEST(SelectionPieces, AnOwnerThatStallsIsGivenUpOn) {
  struct Case {
    std::uint32_t lastPiece;
    std::uint32_t now;
    bool stalled;
  };
  constexpr std::uint32_t kLimit = IncomingPieces::kStallMs;
  const std::vector<Case> cases = {
      {1000, 1000 + kLimit, false},
      {1000, 1001 + kLimit, true},
      {0xFFFFFF00U, 0xFFFFFF00U + kLimit, false},  // across the wrap of the server's clock
      {0xFFFFFF00U, 0xFFFFFF01U + kLimit, true},
      {5000, 4000, false},  // an event stamped before the last piece
  };
  for (const Case& each : cases) {
    IncomingPieces pieces(0);
    EXPECT_FALSE(pieces.StalledAt(each.now)) << "no clock yet, no stall";
    ASSERT_EQ(pieces.Add("12", each.lastPiece), Step::More);
    EXPECT_EQ(pieces.StalledAt(each.now), each.stalled) << each.lastPiece << " " << each.now;
    EXPECT_EQ(pieces.Add("34", each.now), each.stalled ? Step::GiveUp : Step::More);

    IncomingPieces waiting(0);
    waiting.Begin(each.lastPiece);
    waiting.Begin(each.now);  // only the first event starts the clock
    EXPECT_EQ(waiting.StalledAt(each.now), each.stalled) << "waiting for the first piece";
  }
}

TEST(SelectionPieces, IncomingTextBeyondTheLongestPasteIsGivenUpOn) {
  IncomingPieces pieces(std::size_t{1} << 40, 8);  // an absurd announced size reserves no more
  EXPECT_EQ(pieces.Add("1234", 1), Step::More);
  EXPECT_EQ(pieces.Add("5678", 2), Step::More);
  EXPECT_EQ(pieces.Add("9", 3), Step::GiveUp);
  EXPECT_EQ(IncomingPieces(0, 8).Add("123456789", 1), Step::GiveUp);
}

}  // namespace
}  // namespace pindrel::x11
