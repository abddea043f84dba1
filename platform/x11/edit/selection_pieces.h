// The rules of clipboard transfers that need no X server: how many bytes of text one property
// write can carry, and both sides of an incremental (INCR) transfer, where a text too large for
// one request crosses in pieces, the owner writing the next piece each time the requestor has
// taken and deleted the last one, and an empty piece closing the transfer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pindrel::x11 {

// The bytes of 8-bit data one ChangeProperty request can carry when the server takes requests of
// up to `maxRequestUnits` 4-byte units (the header, with the longer length field of a big
// request, takes 7 of them).
std::size_t LargestPropertyWrite(long maxRequestUnits);

// The size of the pieces a text we own goes out in when it does not fit one write.
std::size_t OutgoingPieceSize(std::size_t largestWrite);

// The longest text a paste takes; an owner that sends more is given up on.
inline constexpr std::size_t kLongestPaste = std::size_t{256} << 20;

// A text going out in pieces to one requestor.
class OutgoingPieces {
 public:
  OutgoingPieces(std::shared_ptr<const std::string> text, std::size_t pieceSize);

  std::size_t TotalSize() const { return text_->size(); }
  // The next piece to write: the following bytes of the text, then once the empty piece that
  // ends the transfer; none after that.
  std::optional<std::string_view> Next();

 private:
  std::shared_ptr<const std::string> text_;
  std::size_t pieceSize_;
  std::size_t sent_ = 0;
  bool closed_ = false;
};

// A text coming in in pieces. Times are the server's milliseconds (32 bits that wrap around).
class IncomingPieces {
 public:
  enum class Step { More, Complete, GiveUp };

  // Given up on when more than this passes between two pieces, or before the first.
  static constexpr std::uint32_t kStallMs = 5000;

  // `announcedSize` is the owner's lower bound for the whole text; a text longer than `longest`
  // is given up on.
  explicit IncomingPieces(std::size_t announcedSize, std::size_t longest = kLongestPaste);

  // Starts the clock at the first event of the transfer; later calls change nothing.
  void Begin(std::uint32_t time);
  // Takes the next piece, which arrived at `time`: an empty one completes the text.
  Step Add(std::string_view piece, std::uint32_t time);
  // Whether the owner has sent nothing for too long by `time` since its last piece (or since the
  // transfer began).
  bool StalledAt(std::uint32_t time) const;
  std::string TakeText() { return std::move(text_); }

 private:
  std::size_t longest_;
  std::string text_;
  std::optional<std::uint32_t> lastActivity_;
};

}  // namespace pindrel::x11
